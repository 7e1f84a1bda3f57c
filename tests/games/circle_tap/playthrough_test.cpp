// The Circle Tap play-through that anyone can run by hand, run through the
// game executable as a user would: a fresh process, so the circles come at
// the spots of the C library's never-seeded rand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace circle_tap_test {
namespace {

using test_support::Count_Effects;
using test_support::Lines;
using test_support::Node;
using test_support::Run_Executable_With_Store;
using test_support::Script_Run;

constexpr int kScore_Step = 40;

// The circles, in the order they were made.
std::vector<Circle> Circles_In(const Value& dump) {
    std::vector<Circle> circles;
    for (const Value& node : test_support::Images_Starting(dump, "L4_circle_")) {
        circles.push_back({.image = node["image"].string(),
                           .x = static_cast<float>(node["x"].number()),
                           .y = static_cast<float>(node["y"].number()),
                           .sx = static_cast<float>(node["sx"].number())});
    }
    return circles;
}

TEST(CircleTapPlaythrough, FromTheLevelSelectToTheResultsAndLevelFive) {
    const std::vector<engine::Vec2> spots = Fresh_Launch_Spots(60, 1024, 768);
    const Script_Run run = Run_Executable_With_Store("circle_tap_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.dumps.size(), 8u);

    const Value& level = run.dumps[1];
    test_support::Expect_Card_Opened(run.dumps[0], level, 4);

    // Circles 1, 2 and 4 hit, circle 3 missed.
    const Value& early = run.dumps[2];
    EXPECT_EQ(early["Score"].number(), 30);
    EXPECT_EQ(Count_Effects(early, "awesome.mp3"), 3);
    EXPECT_EQ(Count_Effects(early, "Button.mp3"), 4) << "the start tap and three hits";
    // One line per touch-up: the start tap's, then the four circles' turns.
    const std::vector<std::string> touch_ups{"x==>512.000000,y==>185.000000", "x==>505.000000,y==>354.000000",
                                             "x==>422.000000,y==>355.000000", "x==>250.000000,y==>600.000000",
                                             "x==>703.000000,y==>400.000000"};
    EXPECT_EQ(Lines(early["log"]), touch_ups);
    const std::vector<Circle> first = Circles_In(early);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[2].image, "L4_circle_blue.png");
    EXPECT_EQ(first[3].image, "L4_circle_green.png");

    // Paused while circle 22 grew: it finished, no circle came after it.
    const Value& paused = run.dumps[3];
    test_support::Expect_Paused(paused);
    EXPECT_EQ(paused["Time_Left"].number(), 38);
    EXPECT_EQ(paused["Score"].number(), 170);
    EXPECT_EQ(paused["Answer_Ready"].number(), 1);
    const std::vector<Circle> at_pause = Circles_In(paused);
    ASSERT_EQ(at_pause.size(), 22u);
    EXPECT_EQ(at_pause.back().sx, 0);

    const Value& results = run.dumps[4];
    test_support::Expect_Results(results, 400, kScore_Step);
    const std::vector<Circle> all = Circles_In(results);
    ASSERT_EQ(all.size(), 60u);
    int green = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].x, spots[i].x) << "circle " << i + 1;
        EXPECT_EQ(all[i].y, spots[i].y) << "circle " << i + 1;
        if (all[i].image == "L4_circle_green.png") ++green;
    }
    EXPECT_EQ(green, 40) << "every hit was on the circle at the spot the script names";
    test_support::Expect_Unlocked(results, 5);
    test_support::Expect_Back_With_Card_Open(run.dumps[5], 5);

    const Value& fifth = run.dumps[6];
    EXPECT_EQ(fifth["Card_Index"].number(), 4);
    EXPECT_EQ(Node(fifth, "Level_Card[5]")["x"].number(), 512);
    EXPECT_EQ(run.dumps[7]["scene"].string(), "Level_Screen_5");

    test_support::Expect_Unlock_Kept(run.store, 5);
}

}  // namespace
}  // namespace circle_tap_test
