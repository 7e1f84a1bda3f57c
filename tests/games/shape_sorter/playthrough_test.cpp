// The Shape Sorter play-through that anyone can run by hand, run through
// the game executable as a user would, with a store file of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace shape_sorter_test {
namespace {

using test_support::Count_Images;
using test_support::Effects;
using test_support::Lines;
using test_support::Node;
using test_support::Run_Executable_With_Store;
using test_support::Script_Run;

constexpr int kScore_Step = 20;

// The script leaves six state dumps, read here in order: two around the opening of the card, then
// one after six judged shapes, one paused, one at the results and one back at the level select.
TEST(ShapeSorterPlaythrough, FromTheLevelSelectToTheResultsAndLevelEight) {
    const Script_Run run = Run_Executable_With_Store("shape_sorter_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    // The dumps are indexed up to 5 below, so another count has to end the test here.
    ASSERT_EQ(run.dumps.size(), 6u);

    const Value& level = run.dumps[1];
    test_support::Expect_Card_Opened(run.dumps[0], level, 7);
    EXPECT_EQ(Lines(level["host"]), (Strings{"LoadingChartboost"}));
    EXPECT_EQ(Node(level, "Symbol_Desk[3]")["image"].string(), "L7_trikon_desk.png");

    // Shapes 1 to 3 right; 4, 5 (after one drop off the outlines) and 6 wrong.
    const Value& early = run.dumps[2];
    // Three right drops at 10 points each; a wrong drop neither adds nor takes points.
    EXPECT_EQ(early["Score"].number(), 30);
    EXPECT_EQ(Effects(early), (Strings{"Button.mp3", "Button.mp3", "awesome.mp3", "Button.mp3", "awesome.mp3",
                                       "Button.mp3", "awesome.mp3", "Button.mp3", "Button.mp3", "Button.mp3"}))
        << "the start tap, then one click per judged drop";
    // A drop off the outlines logs its touch-up too, here at y 600, but makes no click: the start
    // tap and seven drops give eight lines against seven clicks.
    EXPECT_EQ(Lines(early["log"]), (Strings{"x==>512.000000,y==>185.000000", "x==>512.000000,y==>155.000000",
                                            "x==>318.000000,y==>325.000000", "x==>705.000000,y==>325.000000",
                                            "x==>318.000000,y==>325.000000", "x==>512.000000,y==>600.000000",
                                            "x==>705.000000,y==>325.000000", "x==>512.000000,y==>155.000000"}));
    const std::vector<Value> signs = test_support::Nodes_Where(early, "image", "L8_Wrong.png");
    // A sign rises straight up from its touch-up and stays in the layer, so the x values repeat
    // the three wrong drops in order.
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(signs[0]["x"].number(), 318);
    EXPECT_EQ(signs[1]["x"].number(), 705);
    EXPECT_EQ(signs[2]["x"].number(), 512);
    EXPECT_EQ(early["Live_Symbol"].number(), kCircle) << "shape 7 waits";

    // Paused after shape 7's drop: shape 8 dropped in under the popup.
    const Value& paused = run.dumps[3];
    test_support::Expect_Paused(paused);
    EXPECT_EQ(paused["Time_Left"].number(), 48);
    EXPECT_EQ(paused["Score"].number(), 40);
    EXPECT_EQ(paused["Answer_Ready"].number(), 1);
    EXPECT_EQ(paused["Live_Symbol"].number(), kStar);
    // 400 is the resting height in the middle: the drop-in had ended by this dump.
    EXPECT_EQ(Node(paused, "Star_Symbol")["y"].number(), 400);
    // Only sounds since the dump before are listed; the ten checked above are not repeated.
    EXPECT_EQ(Effects(paused), (Strings{"Button.mp3", "awesome.mp3", "Button.mp3", "Popup_Button.mp3"}))
        << "shape 7's drop, the settings button and the pause item";

    const Value& results = run.dumps[4];
    test_support::Expect_Results(results, 200, kScore_Step);
    // Twenty right drops make the 200 points; with the five wrong ones 25 shapes were judged,
    // which leaves shape 26.
    EXPECT_EQ(Count_Images(results, "plus_ten.png"), 20u);
    EXPECT_EQ(Count_Images(results, "L8_Wrong.png"), 5u);
    // Every dropped shape removed itself; shape 26 was let be.
    EXPECT_EQ(Count_Images(results, "L7_circle.png"), 0u);
    EXPECT_EQ(Count_Images(results, "L7_trikon.png"), 0u);
    ASSERT_EQ(Count_Images(results, "L7_star.png"), 1u);
    // A judged drop fades its shape to 0, so full opacity shows that this star was not judged.
    EXPECT_EQ(Node(results, "Star_Symbol")["opacity"].number(), 255);
    test_support::Expect_Unlocked(results, 8);
    test_support::Expect_Back_With_Card_Open(run.dumps[5], 8);
    test_support::Expect_Unlock_Kept(run.store, 8);
}

}  // namespace
}  // namespace shape_sorter_test
