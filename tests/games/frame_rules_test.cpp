// Rules of the level frame that every game meets, checked in the games
// that turn a touch into a judgement of their own: one case a level.
//
// A touch-down on the level while the drawer is open closes the drawer
// first and then goes on to the game: the touch that closes the drawer is
// still judged.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/level_session.h"

namespace {

using test_support::kFrame;
using test_support::Level_Session;

struct Field_Is {
    const char* field;
    int value;
};

struct Drawer_Case {
    const char* game;
    int level;
    std::vector<std::uint32_t> draws = {};  // raw arc4random results queued before the start
    double drawer_at;                       // the settings button's touch-down, from the start tap
    double touch_at;                        // the game's touch-down, which closes the drawer
    const char* target;                     // the field whose node the touch lands on
    std::optional<engine::Vec2> drop = {};  // a drag's end (design point); none for a tap
    std::vector<Field_Is> at_down = {};     // judged as the touch comes down
    std::vector<Field_Is> at_end = {};      // judged once it ends
    friend void PrintTo(const Drawer_Case& c, std::ostream* out) { *out << c.game; }
};

std::string Case_Name(const testing::TestParamInfo<Drawer_Case>& info) { return info.param.game; }

void Expect_Fields(Level_Session& session, const std::vector<Field_Is>& expected, const char* when) {
    for (const Field_Is& f : expected) EXPECT_EQ(session.Int(f.field), f.value) << f.field << " " << when;
}

class TouchThatClosesTheDrawer : public testing::TestWithParam<Drawer_Case> {};

TEST_P(TouchThatClosesTheDrawer, IsStillJudged) {
    const Drawer_Case& c = GetParam();
    Level_Session session({.unlocked = c.level > 1 ? c.level : 0});
    session.Open_Level(c.level);
    session.Draw(c.draws);
    session.Start();
    session.Tap_At(c.drawer_at, Level_Session::Middle_Of(*session.probe().node("Setting_Btn")));
    session.Run_To(c.touch_at - kFrame);
    ASSERT_FALSE(session.Bool("Setting_Closed")) << "the drawer is open";

    const engine::Node* target = session.probe().node(c.target);
    ASSERT_NE(target, nullptr) << c.target;
    const engine::Vec2 at = Level_Session::Middle_Of(*target);
    session.Down_At(c.touch_at, at);
    EXPECT_TRUE(session.Bool("Setting_Closed")) << "the touch-down closed the drawer";
    Expect_Fields(session, c.at_down, "at the touch-down");
    const engine::Vec2 end = c.drop ? session.Design(*c.drop) : at;
    if (c.drop) session.Move(end);
    session.Up(end);
    Expect_Fields(session, c.at_end, "once the touch ended");
}

// Levels 2 to 8 open input 1.5 s after the clock starts; level 1 when its
// first pattern (lit at 1.0 s) goes out at 1.3 s.
INSTANTIATE_TEST_SUITE_P(
    Levels, TouchThatClosesTheDrawer,
    testing::Values(
        // Pattern 1 is tiles 1, 2 and 3 (a draw r gives pattern 1 + r mod 84);
        // a tap on one of them counts a hit.
        Drawer_Case{.game = "tile_recall", .level = 1, .draws = {0}, .drawer_at = 1.3 + kFrame, .touch_at = 2.0,
                    .target = "Tile_Sprite[3]", .at_end = {{"Tile_Hits", 1}}},
        // Circle 2 pops up at 2 s, where rand puts it; hit 0.3 s into its growth.
        Drawer_Case{.game = "circle_tap", .level = 4, .drawer_at = 1.6 + kFrame, .touch_at = 2.3,
                    .target = "Circle_Sprite", .at_end = {{"Score", 10}}},
        // The first shape (a draw r gives kind 1 + r mod 6, 3 and 6 a
        // triangle) has settled in the middle; it is grabbed and dropped on
        // its outline.
        Drawer_Case{.game = "shape_sorter", .level = 7, .draws = {2}, .drawer_at = 1.5 + kFrame,
                    .touch_at = 1.5 + kFrame + 0.7, .target = "Triangle_Symbol", .drop = engine::Vec2{705, 325},
                    .at_down = {{"Drag_Symbol", 3}}, .at_end = {{"Score", 10}}}),
    Case_Name);

}  // namespace
