#include "level_frame/rand_range.h"

#include <cstdint>
#include <cstdlib>

#include "engine/core/random.h"

namespace level_frame {
namespace {

// lo + std::rand() mod (hi - lo), from the C library's never-seeded rand. An
// empty range (a visible area a few units wide) gives lo instead of a
// division by 0; it still takes its draw, so x and y pair up the same on
// every screen.
int Std_Rand_Range(int lo, int hi) {
    const int draw = std::rand();
    return hi > lo ? lo + draw % (hi - lo) : lo;
}

}  // namespace

int Rand_Range(int lo, int hi) {
    return lo + static_cast<int>(engine::random32() % static_cast<std::uint32_t>(hi - lo));
}

int Fraction_Of(float fraction, float length) { return static_cast<int>(fraction * length); }

engine::Vec2 Rand_Spot(const Spot_Box& box, engine::Size visible) {
    const int x = Std_Rand_Range(Fraction_Of(box.X_From, visible.width), Fraction_Of(box.X_Below, visible.width));
    const int y = Std_Rand_Range(Fraction_Of(box.Y_From, visible.height), Fraction_Of(box.Y_Below, visible.height));
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace level_frame
