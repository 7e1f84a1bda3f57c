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

// The circles, children of the level layer, in the order they were made.
std::vector<Circle> Circles_In(const Value& dump) {
    std::vector<Circle> circles;
    for (const Value& node : dump["nodes"].array()) {
        const Value* image = node.find("image");
        if (image && image->string().rfind("L4_circle_", 0) == 0) {
            Circle c;
            c.image = image->string();
            c.x = static_cast<float>(node["x"].number());
            c.y = static_cast<float>(node["y"].number());
            c.sx = static_cast<float>(node["sx"].number());
            c.opacity = static_cast<int>(node["opacity"].number());
            circles.push_back(c);
        }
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
    EXPECT_EQ(paused["Play_State"].number(), 20);
    EXPECT_EQ(paused["Time_Left"].number(), 38);
    EXPECT_EQ(paused["Score"].number(), 170);
    EXPECT_EQ(paused["Answer_Ready"].number(), 1);
    const std::vector<Circle> at_pause = Circles_In(paused);
    ASSERT_EQ(at_pause.size(), 22u);
    EXPECT_EQ(at_pause.back().sx, 0);
    EXPECT_EQ(Node(paused, "Pause_Text")["opacity"].number(), 255);

    const Value& results = run.dumps[4];
    EXPECT_EQ(results["Score"].number(), 400);
    EXPECT_EQ(Node(results, "Final_Score_Label")["text"].string(), "400");
    EXPECT_EQ(Node(results, "Max_Score_Label")["text"].string(), "440");
    test_support::Expect_Bar(results, 10);
    test_support::Expect_Three_Stars_Popped(results);
    const std::vector<Circle> all = Circles_In(results);
    ASSERT_EQ(all.size(), 60u);
    int green = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].x, spots[i].x) << "circle " << i + 1;
        EXPECT_EQ(all[i].y, spots[i].y) << "circle " << i + 1;
        if (all[i].image == "L4_circle_green.png") ++green;
    }
    EXPECT_EQ(green, 40) << "every hit was on the circle at the spot the script names";
    EXPECT_EQ(results["store"]["LEVEL_UNLOCK_5_KEY"].number(), 1);
    EXPECT_EQ(results["LEVEL_UNLOCK_5"].number(), 1);

    const Value& back = run.dumps[5];
    EXPECT_EQ(back["scene"].string(), "Level_Screen");
    EXPECT_EQ(back["LEVEL_UNLOCK_5"].number(), 1);
    EXPECT_EQ(Node(back, "Level_Card[5]")["opacity"].number(), 255);
    EXPECT_EQ(Node(back, "Level_Card[6]")["opacity"].number(), 150) << "still locked";

    const Value& fifth = run.dumps[6];
    EXPECT_EQ(fifth["Card_Index"].number(), 4);
    EXPECT_EQ(Node(fifth, "Level_Card[5]")["x"].number(), 512);
    EXPECT_EQ(run.dumps[7]["scene"].string(), "Level_Screen_5");

    // The unlock is on disk for the next launch.
    EXPECT_NE(run.store.find("\nLEVEL_UNLOCK_5_KEY 1\n"), std::string::npos) << run.store;
}

}  // namespace
}  // namespace circle_tap_test
