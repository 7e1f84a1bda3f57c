// Picture sizes are hit areas: the game tests touches against the boxes of its
// pictures at their places. These cases place the listed sizes where the game
// draws them and check that controls it keeps apart stay apart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content_list.h"

namespace {

struct Placed {
    const char* picture;
    float x;
    float y;
    float scale;  // the node's scale on both axes
};

// Boxes include their edges, so they meet when the gap on both axes is <= 0.
bool boxesMeet(const Placed& a, const Placed& b) {
    const tests::Listed pa = tests::listedPicture(a.picture);
    const tests::Listed pb = tests::listedPicture(b.picture);
    EXPECT_GT(pa.width, 0) << a.picture;
    EXPECT_GT(pb.width, 0) << b.picture;
    const float reachX = (pa.width * a.scale + pb.width * b.scale) / 2;
    const float reachY = (pa.height * a.scale + pb.height * b.scale) / 2;
    return std::fabs(a.x - b.x) <= reachX && std::fabs(a.y - b.y) <= reachY;
}

struct Apart {
    const char* what;
    Placed a;
    Placed b;
};

// The drawer's scale is (Scale_X + Scale_Y) / 2; 1.3125 is a 19.5:9 screen.
constexpr float kWideDrawer = 1.3125f;

const Apart kApart[] = {
    {"title and breathing play button", {"mainscreen_title.png", 312, 450, 1}, {"mainscreen_play.png", 512, 175, 1.1f}},
    {"middle card and next arrow", {"L1_Select.png", 512, 400, 1.2f}, {"Level_next.png", 924, 90, 1}},
    {"middle card and back arrow", {"L1_Select.png", 512, 400, 1.2f}, {"Level_back.png", 100, 90, 1}},
    {"middle card and home button", {"L1_Select.png", 512, 400, 1.2f}, {"home.png", 512, 50, 1}},
    {"settings and drawer home", {"setting.png", 62, 584, kWideDrawer}, {"home.png", 62, 484, kWideDrawer}},
    {"drawer home and music", {"home.png", 62, 484, kWideDrawer}, {"music_on.png", 62, 384, kWideDrawer}},
    {"drawer music and restart", {"music_off.png", 62, 384, kWideDrawer}, {"Refresh.png", 62, 284, kWideDrawer}},
    {"drawer restart and pause", {"Refresh.png", 62, 284, kWideDrawer}, {"pause.png", 62, 184, kWideDrawer}},
    {"results home and restart", {"home.png", 412, 144, 1}, {"Refresh.png", 612, 144, 1}},
    {"start button and resume button", {"click_to_start.png", 512, 185, 1}, {"tap_to_play.png", 512, 250, 1}},
    {"tiles side by side", {"L1_blue.png", 332, 528, 1}, {"L1_blue.png", 512, 528, 1}},
    {"lower tile rows", {"L1_blue.png", 332, 348, 1}, {"L1_blue.png", 332, 170, 1}},
    {"same and different buttons", {"write_btn.png", 412, 230, 1}, {"close_btn.png", 612, 230, 1}},
    {"landed symbol and answer buttons", {"L2_star_circle.png", 512, 400, 1}, {"write_btn.png", 412, 230, 1}},
    {"closest upper and lower number circles", {"L5_circle_blue.png", 400, 384, 1.1f}, {"L5_circle_blue.png", 400, 306, 1}},
    {"closest left and right number circles", {"L5_circle_blue.png", 459, 300, 1}, {"L5_circle_blue.png", 563, 300, 1.1f}},
    {"sum circles above each other", {"L6_circle_blue.png", 412, 350, 1}, {"L6_circle_blue.png", 412, 200, 1}},
    {"sum circles side by side", {"L6_circle_blue.png", 412, 350, 1}, {"L6_circle_blue.png", 612, 350, 1}},
    {"star and circle outline dots", {"L7_dott_sprite.png", 318, 325, 1}, {"L7_dott_sprite.png", 512, 155, 1}},
    {"star and triangle outline dots", {"L7_dott_sprite.png", 318, 325, 1}, {"L7_dott_sprite.png", 705, 325, 1}},
    {"a shape let go in the middle and the star dot", {"L7_dott_sprite.png", 512, 400, 1}, {"L7_dott_sprite.png", 318, 325, 1}},
    {"a shape let go in the middle and the circle dot", {"L7_dott_sprite.png", 512, 400, 1}, {"L7_dott_sprite.png", 512, 155, 1}},
    {"closest upper and lower caption circles", {"L8_circle_01.png", 350, 384, 1.1f}, {"L8_circle_01.png", 350, 267, 1}},
};

TEST(ContentSizes, KeepApartTheControlsTheGameKeepsApart) {
    for (const Apart& c : kApart) EXPECT_FALSE(boxesMeet(c.a, c.b)) << c.what;
}

// A drop counts when the dragged dot's box meets an outline dot's box, so a
// shape let go on the middle of its outline must count.
TEST(ContentSizes, LetADropOnAnOutlineCount) {
    EXPECT_TRUE(boxesMeet({"L7_dott_sprite.png", 318 + 40, 325 - 40, 1}, {"L7_dott_sprite.png", 318, 325, 1}));
}

// Cards rest at design x -512 and 1536 at scale 1.2 and must stay out of view.
TEST(ContentSizes, KeepTheRestingCardsOffScreen) {
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "L" + std::to_string(n) + "_Select.png";
        const float halfWidth = tests::listedPicture(name).width * 1.2f / 2;
        EXPECT_GT(halfWidth, 0) << name;
        EXPECT_LT(-512 + halfWidth, 0) << name;
        EXPECT_GT(1536 - halfWidth, 1024) << name;
    }
}

}  // namespace
