#include "level_frame/rand_range.h"

#include <cstdint>
#include <cstdlib>

#include "engine/core/random.h"

namespace level_frame {

int Rand_Range(int lo, int hi) {
    return lo + static_cast<int>(engine::random32() % static_cast<std::uint32_t>(hi - lo));
}

int Rand_Range_C(int lo, int hi) {
    const int draw = std::rand();
    return hi > lo ? lo + draw % (hi - lo) : lo;
}

int Fraction_Of(float fraction, float length) { return static_cast<int>(fraction * length); }

}  // namespace level_frame
