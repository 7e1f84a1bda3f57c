#pragma once
// Level 2 in the real app on the headless driver (support/level_session.h),
// with the kinds of its symbols queued through the draws of arc4random.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace same_or_different_test {

using test_support::Find_Node;
using test_support::Game_Options;
using test_support::kFrame;
using test_support::Value;

inline constexpr int kCircle = 1;
inline constexpr int kStar = 2;

// A raw arc4random result that the game reduces to `kind`.
std::uint32_t Raw_Draw(int kind);

class Same_Or_Different_Session : public test_support::Level_Session {
public:
    explicit Same_Or_Different_Session(int width = 1024, int height = 768,
                                       std::string resourcesDir = GAME_SOURCE_DIR "/resources")
        : Level_Session({.width = width, .height = height, .resourcesDir = std::move(resourcesDir), .unlocked = 2}) {}

    // Queues the kinds (kCircle, kStar) of the next symbols.
    void Draw_Kinds(const std::vector<int>& kinds);

    engine::Vec2 Same_Btn() const { return Design(412, 230); }
    engine::Vec2 Diff_Btn() const { return Design(612, 230); }

    // The drawer's pause within 17 frames: the settings button, then the
    // pause item caught while it still slides out. Returns the time the
    // pause runs.
    double Pause_Quickly();
};

}  // namespace same_or_different_test
