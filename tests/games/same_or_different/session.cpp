#include "session.h"

namespace same_or_different_test {

// Rand_Range(1, 7) is 1 + raw mod 6: 1 to 3 a circle, 4 to 6 a star.
std::uint32_t Raw_Draw(int kind) { return kind == kCircle ? 0u : 3u; }

void Same_Or_Different_Session::Draw_Kinds(const std::vector<int>& kinds) {
    std::vector<std::uint32_t> raw;
    for (int kind : kinds) raw.push_back(Raw_Draw(kind));
    Draw(raw);
}

double Same_Or_Different_Session::Pause_Quickly() {
    Tap_Now(Design(62, 584));
    // The items slide out from under the settings button at their own
    // speeds; the pause item, the fastest, clears the restart item above it
    // after 12 frames. It moves less than half its size a frame, so the
    // touch-up one frame after the touch-down still lands on it.
    for (int f = 0; f < 13; ++f) step();
    const Value state = State();
    const Value& menu = *Find_Node(state["nodes"], "Setting_Menu");
    const Value& item = *Find_Node(state["nodes"], "Drawer_Pause_Btn");
    const engine::Vec2 at{static_cast<float>(menu["x"].number() + item["x"].number()),
                          static_cast<float>(menu["y"].number() + item["y"].number())};
    Down(at);
    Up(at);
    return Time();
}

}  // namespace same_or_different_test
