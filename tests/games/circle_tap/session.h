#pragma once
// Level 4 in the real app on the headless driver (support/level_session.h),
// with its circles read back from the state dump.

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace circle_tap_test {

using test_support::Find_Node;
using test_support::kFrame;
using test_support::Value;

// A circle as the dump shows it.
struct Circle {
    std::string image;
    float x = 0, y = 0, sx = 0, sy = 0;
    int opacity = 0, z = 0;
    float w = 0;          // unscaled width of its picture
    bool latest = false;  // the one `Circle_Sprite` holds
};

// Where the fresh-launch draws of the C library's rand put circle k (from
// 1) on a visible area of width W and height H, reduced as the game reduces
// them. Resets rand to its never-seeded start, as a new process has it.
std::vector<engine::Vec2> Fresh_Launch_Spots(int count, float W, float H);

class Circle_Tap_Session : public test_support::Level_Session {
public:
    explicit Circle_Tap_Session(int width = 1024, int height = 768, std::string storePath = {})
        : Level_Session({.width = width, .height = height, .storePath = std::move(storePath), .unlocked = 4}) {}

    std::vector<Circle> Circles();
    // The circle `Circle_Sprite` holds; fails the test if there is none.
    Circle Latest();
    // Circle k (from 1, in the order they came) as the dump shows it.
    Value Circle_Node(int k);
};

}  // namespace circle_tap_test
