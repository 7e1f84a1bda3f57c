#include "session.h"

namespace make_the_sum_test {

// Rand_Range(lo, hi) is lo + raw mod (hi - lo).
std::uint32_t Raw_Target(int T, std::uint32_t lap) { return static_cast<std::uint32_t>(T - 5) + 11u * lap; }

std::uint32_t Raw_Rotation(int r, std::uint32_t lap) { return static_cast<std::uint32_t>(r - 1) + 4u * lap; }

}  // namespace make_the_sum_test
