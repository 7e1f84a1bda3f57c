#pragma once
// Level 5 in the real app on the headless driver (support/level_session.h),
// with the numbers queued through the arc4random draws and the circles read
// back from the state dump.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace smallest_first_test {

using test_support::Find_Node;
using test_support::kFrame;
using test_support::Value;

// The spots of one round's circles 1 to 4 (slot 0 unused).
using Round_Spots = std::array<engine::Vec2, 5>;

// Where the fresh-launch draws of the C library's rand put the circles of
// rounds 1 to `rounds` on a visible area of width W and height H, each bound
// taken as the game takes it. Resets rand to its never-seeded start, as a
// new process has it, before and after.
std::vector<Round_Spots> Fresh_Launch_Rounds(int rounds, float W, float H);

// The fields that keep circle k and the picture of number n.
inline std::string Circle_Name(int k) { return "Circle_Sprite[" + std::to_string(k) + "]"; }
inline std::string Number_Name(int n) { return "Number_Sprite[" + std::to_string(n) + "]"; }

// The picture of a circle as the tables write it: "g"reen, "r"ed, "b"lue.
inline std::string Circle_Picture(char c) {
    return c == 'g' ? "L5_circle_green.png" : c == 'r' ? "L5_circle_red.png" : "L5_circle_blue.png";
}

// A circle as the dump shows it; `present` is false once it left the layer.
struct Circle {
    bool present = false;
    std::string image;
    float x = 0, y = 0, sx = 0, sy = 0, w = 0;
    int opacity = 0, z = 0;
};

class Smallest_First_Session : public test_support::Level_Session {
public:
    explicit Smallest_First_Session(int width = 1024, int height = 768,
                                    std::string resourcesDir = GAME_SOURCE_DIR "/resources")
        : Level_Session({.width = width, .height = height, .resourcesDir = std::move(resourcesDir), .unlocked = 5}) {}

    // Queues draws that give the next circles these numbers (1 to 15), in
    // the order the circles draw them (redraws after a clash included).
    void Numbers(const std::vector<int>& numbers);

    // Circle k of the round `Circle_Sprite` holds.
    Circle Circle_At(int k);
    // Every circle picture in the layer, in drawing order.
    std::vector<Circle> All_Circles();
};

// A circle read off a dumped node.
Circle Circle_Of(const Value& node);

}  // namespace smallest_first_test
