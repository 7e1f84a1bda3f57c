#pragma once
// Level 3 in the real app on the headless driver (support/level_session.h),
// with the arrows read back from the state dump, swipes made of touch events
// at chosen frames, and the menus tapped with a finger of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace moving_arrows_test {

using test_support::Find_Node;
using test_support::kFrame;
using test_support::Value;

enum Dir : int { Up = 1, Down = 2, Left = 3, Right = 4 };

// The raw arc4random results that draw this face and travel. Raw values
// near the top of the 32-bit range, so the game's reduction is exercised.
std::vector<std::uint32_t> Draws_For(int face, int move);

// The picture of an arrow: "moving", "right" or "wrong" (after a swipe).
std::string Picture(int dir, const std::string& look);

// An arrow as the dump shows it.
struct Arrow {
    std::string image;
    float x = 0, y = 0, sx = 0, sy = 0;
    int z = 0, opacity = 0;
    std::string name;  // "Arrow_Sprite[k]" for the latest wave, else empty
};

class Moving_Arrows_Session : public test_support::Level_Session {
public:
    explicit Moving_Arrows_Session(int width = 1024, int height = 768, std::string storePath = {})
        : Level_Session({.width = width, .height = height, .storePath = std::move(storePath), .unlocked = 3}) {}

    // Down at `from` at t, one move by `travel` in the next frame, up in the
    // frame after: a swipe past the threshold is judged in its move's frame.
    void Swipe_At(double t, engine::Vec2 from, engine::Vec2 travel);

    // Every arrow in the layer, in the order the waves added them.
    std::vector<Arrow> Arrows();
    // The arrows `Arrow_Sprite` names that are still in the layer.
    std::vector<Arrow> Latest_Wave();

    // Menu and popup taps, with a finger of their own so a swipe may go on
    // beside them. The settings button's click ends at t + 1 frame.
    void Open_Drawer_At(double t);
    // The drawer's pause: the drawer opens and its pause item is clicked
    // once its slide is over; the pause runs in the frame at t.
    void Pause_At(double t);
    // The pause item's click alone (the drawer open), the pause at t.
    void Pause_Item_At(double t);
    // The resume button's touch-down handled at t.
    void Resume_At(double t);
    // The drawer's music switch, switched off at t.
    void Music_Off_At(double t);

private:
    // Touch-down at t, touch-up (the click) in the next frame.
    void Menu_Tap_At(double t, engine::Vec2 point);
};

// The arrows of a dump's `nodes`, in drawing order.
std::vector<Arrow> Arrows_In(const Value& dump);

}  // namespace moving_arrows_test
