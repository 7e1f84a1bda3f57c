// The Caption Match play-through that anyone can run by hand, run through
// the game executable as a user would: level 8 from its card to the
// results, a round won, one lost, a pause and a resume, and the store left
// as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace caption_match_test {
namespace {

using test_support::Count_Effects;
using test_support::Count_Images;
using test_support::Node;
using test_support::Value;

constexpr int kScore_Step = 20;

TEST(CaptionMatchPlaythrough, FromTheLevelSelectToTheResultsUnlockingNothing) {
    const test_support::Script_Run run = test_support::Run_Executable_With_Store("caption_match_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.dumps.size(), 7u);

    const Value& level = run.dumps[1];
    test_support::Expect_Card_Opened(run.dumps[0], level, 8);
    EXPECT_EQ(Node(level, "Caption_Sprite[3][5]")["x"].number(), 5000);

    // Round 1 won with A at (368, 430) and B at (623, 409).
    const Value& won = run.dumps[2];
    EXPECT_EQ(won["Score"].number(), 10);
    EXPECT_EQ(Count_Effects(won, "awesome.mp3"), 1);
    EXPECT_EQ(Count_Effects(won, "Button.mp3"), 3) << "the start tap and two right taps";
    EXPECT_EQ(Node(won, "Right_Sign[1]")["x"].number(), 368);
    EXPECT_EQ(Node(won, "Right_Sign[2]")["x"].number(), 623);
    EXPECT_TRUE(Node(won, "Result_Badge")["visible"].boolean());
    EXPECT_EQ(Count_Images(won, "plus_ten.png"), 1u);
    // One line per touch end; each tap is held past the level's 0.1-s lock.
    const test_support::Strings touch_ends{"x==>512.000000,y==>185.000000", "x==>368.000000,y==>430.000000",
                                           "x==>623.000000,y==>409.000000"};
    EXPECT_EQ(test_support::Lines(won["log"]), touch_ends);

    // Round 2 lost: A, then C at (659, 385).
    const Value& lost = run.dumps[3];
    EXPECT_EQ(lost["Score"].number(), 10);
    EXPECT_EQ(Count_Effects(lost, "no_no_no.mp3"), 1);
    EXPECT_EQ(Count_Effects(lost, "awesome.mp3"), 0);
    EXPECT_EQ(Count_Images(lost, "L8_Wrong.png"), 1u);
    EXPECT_EQ(Count_Images(lost, "L8_Right.png"), 3u);

    // Paused before round 6, which came under the popup with its pictures.
    const Value& paused = run.dumps[4];
    test_support::Expect_Paused(paused);
    EXPECT_EQ(paused["Score"].number(), 40);
    EXPECT_EQ(paused["Round_Open"].number(), 1);
    EXPECT_EQ(paused["Circle_Pick"][0].number(), 2);
    EXPECT_EQ(paused["Circle_Pick"][1].number(), 4);
    EXPECT_EQ(paused["Circle_Pick"][2].number(), 1);
    EXPECT_EQ(Node(paused, "Caption_Sprite[3][5]")["x"].number(), Node(paused, "Circle_Sprite[3]")["x"].number());

    const Value& results = run.dumps[5];
    test_support::Expect_Results(results, 200, kScore_Step);
    EXPECT_EQ(results["Round_Open"].number(), 1) << "round 22 was left open";
    EXPECT_EQ(Node(results, "Circle_Sprite[1]")["image"].string(), "L8_circle_03.png");
    EXPECT_EQ(Count_Images(results, "L8_Right.png"), 41u) << "two a won round, one in the lost round";
    EXPECT_EQ(Count_Images(results, "L8_Wrong.png"), 1u);
    EXPECT_EQ(Count_Images(results, "plus_ten.png"), 20u);
    EXPECT_EQ(Count_Effects(results, "no_no_no.mp3"), 0) << "no round lost after the pause";

    // Nothing was unlocked: the store as the script set it, in memory and on disk.
    for (const Value* dump : {&results, &run.dumps[6]}) {
        EXPECT_EQ((*dump)["store"].size(), 1u);
        test_support::Expect_Unlocked(*dump, 8);
    }
    const Value& back = run.dumps[6];
    EXPECT_EQ(back["scene"].string(), "Level_Screen");
    for (int n = 2; n <= 7; ++n) EXPECT_EQ(back[test_support::Unlock_Flag(n)].number(), 0) << n;
    EXPECT_EQ(run.store, "") << "no store file is written";
}

}  // namespace
}  // namespace caption_match_test
