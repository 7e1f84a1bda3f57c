/*
 * Turns times counted in seconds into touch events for the level session, and reads the arrows
 * back out of a parsed state dump. Swipes and menu taps are both sequences of single-finger events
 * spaced one `kFrame` apart, and the drawer helpers place their first tap well before the time
 * they are given. The arrow readers walk the whole node tree, so they need no knowledge of where
 * the layer keeps its sprites.
 */
#include "session.h"

namespace moving_arrows_test {

namespace {
// The drawer's pause, from the settings button's touch-down to the pause:
// the items slide out in 0.5 s.
constexpr int kPause_Frames = 36;
// Menu taps use a finger of their own, so a swipe may go on beside them.
constexpr int kMenu_Finger = 5;

bool Is_Arrow(const std::string& image) {
    return image.rfind("L3_", 0) == 0 && image.find("_arrow_") != std::string::npos;
}

// A parent is recorded before its children, so `out` keeps the order of the dump. A node without a
// name gives an empty `name`, which `Latest_Wave` relies on.
void Collect_Arrows(const Value& nodes, std::vector<Arrow>& out) {
    for (const Value& node : nodes.array()) {
        const Value* image = node.find("image");
        if (image && Is_Arrow(image->string())) {
            const Value* name = node.find("name");
            out.push_back({image->string(), static_cast<float>(node["x"].number()),
                           static_cast<float>(node["y"].number()), static_cast<float>(node["sx"].number()),
                           static_cast<float>(node["sy"].number()), static_cast<int>(node["z"].number()),
                           static_cast<int>(node["opacity"].number()), name ? name->string() : ""});
        }
        Collect_Arrows(node["children"], out);
    }
}
}  // namespace

std::vector<std::uint32_t> Draws_For(int face, int move) {
    // 0xFFFFFFFC is a multiple of 4: the game keeps 1 + raw mod 4.
    return {0xFFFFFFFCu + static_cast<std::uint32_t>(face - 1), 0xFFFFFFFCu + static_cast<std::uint32_t>(move - 1)};
}

// The empty first entry lets a `Dir` value index the names directly, and right is spelled "write"
// in the pictures: Right with "wrong" gives "L3_write_arrow_2.png".
std::string Picture(int dir, const std::string& look) {
    const char* const names[] = {"", "up", "down", "left", "write"};
    const char* number = look == "right" ? "1" : look == "wrong" ? "2" : "3";
    return std::string("L3_") + names[dir] + "_arrow_" + number + ".png";
}

std::vector<Arrow> Arrows_In(const Value& dump) {
    std::vector<Arrow> arrows;
    Collect_Arrows(dump["nodes"], arrows);
    return arrows;
}

void Moving_Arrows_Session::Swipe_At(double t, engine::Vec2 from, engine::Vec2 travel) {
    const engine::Vec2 to{from.x + travel.x, from.y + travel.y};
    Down_At(t, from);
    Move_At(t + kFrame, to);
    Up_At(t + 2 * kFrame, to);
}

std::vector<Arrow> Moving_Arrows_Session::Arrows() { return Arrows_In(State()); }

std::vector<Arrow> Moving_Arrows_Session::Latest_Wave() {
    std::vector<Arrow> wave;
    for (const Arrow& arrow : Arrows()) {
        if (!arrow.name.empty()) wave.push_back(arrow);
    }
    return wave;
}

void Moving_Arrows_Session::Menu_Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point, kMenu_Finger);
    Up_At(t + kFrame, point, kMenu_Finger);
}

void Moving_Arrows_Session::Open_Drawer_At(double t) { Menu_Tap_At(t, Design(62, 584)); }

// The drawer's click ends at t - 35 frames and the item is touched at t - 1, which leaves 34
// frames for a slide of 30.
void Moving_Arrows_Session::Pause_At(double t) {
    Open_Drawer_At(t - kPause_Frames * kFrame);
    Pause_Item_At(t);
}

// Shifted one frame early because the click is the touch-up, which then falls at t.
void Moving_Arrows_Session::Pause_Item_At(double t) { Menu_Tap_At(t - kFrame, Design(62, 184)); }

void Moving_Arrows_Session::Resume_At(double t) { Menu_Tap_At(t, Design(512, 250)); }

void Moving_Arrows_Session::Music_Off_At(double t) {
    Open_Drawer_At(t - kPause_Frames * kFrame);
    Menu_Tap_At(t - kFrame, Design(62, 384));
}

}  // namespace moving_arrows_test
