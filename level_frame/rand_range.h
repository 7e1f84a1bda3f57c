#pragma once
// The draws and the screen fractions the games place and pick things with.

#include "engine/core/types.h"

namespace level_frame {

// lo + arc4random() mod (hi - lo), reduced unsigned so every raw value lands
// in [lo, hi).
int Rand_Range(int lo, int hi);

// A fraction of a visible length, the product in single precision, truncated.
int Fraction_Of(float fraction, float length);

// Where a game draws a spot: fractions of the visible width and height, each
// bound truncated to whole units; From included, Below not.
struct Spot_Box {
    float X_From, X_Below, Y_From, Y_Below;
};

// A spot in the box, in layer units (not design units: a fraction of what is
// seen), drawn with the C library's never-seeded rand: x first, then y, as
// the draws' order fixes the spots.
engine::Vec2 Rand_Spot(const Spot_Box& box, engine::Size visible);

}  // namespace level_frame
