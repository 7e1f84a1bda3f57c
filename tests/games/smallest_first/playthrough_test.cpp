// The Smallest First play-through that anyone can run by hand, run through
// the game executable as a user would: a fresh process, so the circles come
// at the spots of the C library's never-seeded rand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_unit.h"
#include "session.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace smallest_first_test {
namespace {

using test_support::Effects;
using test_support::Ints;
using test_support::Node;
using test_support::Run_Executable_With_Store;
using test_support::Script_Run;

constexpr int kScore_Step = 20;

// The circles, in the order they were made.
std::vector<Circle> Circles_In(const Value& dump) {
    std::vector<Circle> circles;
    for (const Value& node : test_support::Images_Starting(dump, "L5_circle_")) circles.push_back(Circle_Of(node));
    return circles;
}

TEST(SmallestFirstPlaythrough, FromTheLevelSelectToTheResultsAndLevelSix) {
    const std::vector<Round_Spots> spots = Fresh_Launch_Rounds(11, 1024, 768);
    const Script_Run run = Run_Executable_With_Store("smallest_first_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.dumps.size(), 7u);

    const Value& level = run.dumps[1];
    test_support::Expect_Card_Opened(run.dumps[0], level, 5);
    EXPECT_EQ(level["host"].size(), 1u);
    EXPECT_EQ(level["host"][0].string(), app::adUnitId());
    EXPECT_TRUE(Circles_In(level).empty());
    EXPECT_EQ(Node(level, "Number_Sprite[15]")["x"].number(), 5000);

    // Round 1's first tap was on circle 2 (9): red, nothing scored.
    const Value& wrong = run.dumps[2];
    EXPECT_EQ(Node(wrong, "Circle_Sprite[2]")["image"].string(), "L5_circle_red.png");
    EXPECT_EQ(Ints(wrong["Circle_Number"]), (std::vector<int>{3, 9, 12, 5}));
    EXPECT_EQ(wrong["Score"].number(), 0);
    EXPECT_EQ(Effects(wrong), (std::vector<std::string>{"Button.mp3", "Button.mp3"})) << "the start and the tap";
    for (int k = 1; k <= 4; ++k) {
        const Value& circle = Node(wrong, "Circle_Sprite[" + std::to_string(k) + "]");
        EXPECT_EQ(circle["x"].number(), spots[0][static_cast<std::size_t>(k)].x) << "circle " << k;
        EXPECT_EQ(circle["y"].number(), spots[0][static_cast<std::size_t>(k)].y) << "circle " << k;
    }

    // Then 1, 4, 2, 3: all green, the round won.
    const Value& won = run.dumps[3];
    EXPECT_EQ(won["Score"].number(), 20);
    EXPECT_EQ(won["Round_Open"].number(), 0);
    EXPECT_EQ(Effects(won), (std::vector<std::string>{"Button.mp3", "Button.mp3", "Button.mp3", "Button.mp3",
                                                      "awesome.mp3"}));
    for (const Circle& c : Circles_In(won)) EXPECT_EQ(c.image, "L5_circle_green.png");
    EXPECT_EQ(Node(won, "Result_Badge")["image"].string(), "Perfect.png");

    // Paused between rounds 3 and 4: round 4 came under the popup.
    const Value& paused = run.dumps[4];
    test_support::Expect_Paused(paused);
    EXPECT_EQ(paused["Score"].number(), 60);
    EXPECT_EQ(paused["Time_Left"].number(), 52);
    EXPECT_EQ(paused["Round_Open"].number(), 1);
    EXPECT_EQ(Ints(paused["Circle_Number"]), (std::vector<int>{10, 13, 2, 9}));
    EXPECT_EQ(Node(paused, "Circle_Sprite[1]")["x"].number(), spots[3][1].x);
    EXPECT_EQ(Circles_In(paused).size(), 4u) << "round 3's circles were cleaned up";

    const Value& results = run.dumps[5];
    test_support::Expect_Results(results, 200, kScore_Step);
    // Round 11's circles, never tapped, stay until the scene ends.
    const std::vector<Circle> last = Circles_In(results);
    ASSERT_EQ(last.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(last[static_cast<std::size_t>(k - 1)].x, spots[10][static_cast<std::size_t>(k)].x);
        EXPECT_EQ(last[static_cast<std::size_t>(k - 1)].image, "L5_circle_blue.png");
    }
    test_support::Expect_Unlocked(results, 6);
    test_support::Expect_Back_With_Card_Open(run.dumps[6], 6);
    test_support::Expect_Unlock_Kept(run.store, 6);
}

}  // namespace
}  // namespace smallest_first_test
