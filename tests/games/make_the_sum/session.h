#pragma once
// Level 6 in the real app on the headless driver (support/level_session.h),
// with each round's target and rotation queued through the draws of
// arc4random.

#include <cstdint>
#include <string>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace make_the_sum_test {

using test_support::Find_Node;
using test_support::kFrame;
using test_support::Strings;
using test_support::Value;

// From the start tap, the first round's numbers; from a round's end, the next.
inline constexpr double kFirst_Numbers = 1.5;
inline constexpr double kNext_Numbers = 1.5;
inline constexpr double kLock = 0.2;
// The circles' animations: a round start grows them in (the first comes
// kFirst_Round after the start tap), a toggle dips one to kDip times the
// design scale and back, a round's end fades them and the numbers out.
inline constexpr double kFirst_Round = 1.0;
inline constexpr double kGrow_In = 0.5;
inline constexpr double kDip_Leg = 0.2;
inline constexpr double kDip = 0.9;
inline constexpr double kFade_Out = 0.5;

// The circles' design points, circle k at index k.
inline const engine::Vec2 kCircle_At[5] = {{}, {412, 350}, {612, 350}, {412, 200}, {612, 200}};
inline const engine::Vec2 kPlus_At{512, 500};

// Raw arc4random results that Rand_Range(5, 16) and Rand_Range(1, 5) reduce
// to target T and rotation r; `lap` adds whole multiples of the range, so
// large raw values reduce the same.
std::uint32_t Raw_Target(int T, std::uint32_t lap = 0);
std::uint32_t Raw_Rotation(int r, std::uint32_t lap = 0);

class Make_The_Sum_Session : public test_support::Level_Session {
public:
    explicit Make_The_Sum_Session(std::string resourcesDir = GAME_SOURCE_DIR "/resources", int width = 1024,
                                  int height = 768)
        : Level_Session({.width = width, .height = height, .resourcesDir = std::move(resourcesDir), .unlocked = 6}) {}

    // Queues the target and the rotation of the next round.
    void Draw_Round(int T, int r) { Draw({Raw_Target(T), Raw_Rotation(r)}); }

    engine::Vec2 Circle(int k) const { return Design(kCircle_At[k]); }
};

}  // namespace make_the_sum_test
