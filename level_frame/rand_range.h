#pragma once
// The draws and the screen fractions the games place and pick things with.

namespace level_frame {

// lo + arc4random() mod (hi - lo), reduced unsigned so every raw value lands
// in [lo, hi).
int Rand_Range(int lo, int hi);

// lo + rand() mod (hi - lo), from the C library's never-seeded rand. An empty
// range (a visible area a few units wide) gives lo instead of a division by
// 0; it still takes its draw, so x and y pair up the same on every screen.
int Rand_Range_C(int lo, int hi);

// A fraction of a visible length, the product in single precision, truncated.
int Fraction_Of(float fraction, float length);

}  // namespace level_frame
