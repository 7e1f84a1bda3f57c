// The Moving Arrows play-through that anyone can run by hand, run through the
// game executable as a user would: a fresh process with a store file of its
// own, its draws queued by the script.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace moving_arrows_test {
namespace {

using test_support::Count_Effects;
using test_support::Lines;
using test_support::Run_Executable_With_Store;
using test_support::Script_Run;

constexpr int kScore_Step = 30;

std::size_t Count_Swipe_Lines(const Value& dump) { return test_support::Lines_Starting(dump["log"], "SWIPED ").size(); }

TEST(MovingArrowsPlaythrough, FromTheLevelSelectToTheResultsAndLevelFour) {
    const Script_Run run = Run_Executable_With_Store("moving_arrows_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.dumps.size(), 6u);

    const Value& level = run.dumps[1];
    test_support::Expect_Card_Opened(run.dumps[0], level, 3);
    EXPECT_TRUE(Arrows_In(level).empty());

    // Swipes 1, 2 and 4 right, 3 wrong; the start tap is the only click.
    const Value& early = run.dumps[2];
    EXPECT_EQ(early["Score"].number(), 30);
    EXPECT_EQ(Lines(early["log"]),
              (std::vector<std::string>{"SWIPED DOWN", "SWIPED RIGHT", "SWIPED DOWN", "SWIPED LEFT"}))
        << "no line at touch ends";
    EXPECT_EQ(Count_Effects(early, "awesome.mp3"), 3);
    EXPECT_EQ(Count_Effects(early, "no_no_no.mp3"), 1);
    EXPECT_EQ(Count_Effects(early, "Button.mp3"), 1);
    EXPECT_EQ(early["Answer_Ready"].number(), 1);
    EXPECT_FALSE(early["touch_paused"].boolean());

    // Paused after swipe 12 (10 right): the waves have glided off, the next
    // draw came and answering opened under the popup.
    const Value& paused = run.dumps[3];
    test_support::Expect_Paused(paused);
    EXPECT_EQ(paused["Score"].number(), 100);
    EXPECT_EQ(paused["Time_Left"].number(), 42);
    EXPECT_TRUE(Arrows_In(paused).empty());
    EXPECT_EQ(paused["Answer_Ready"].number(), 1);
    EXPECT_EQ(paused["Arrow_Face"].number(), Right);
    EXPECT_EQ(paused["Arrow_Move"].number(), Right);
    EXPECT_EQ(Count_Swipe_Lines(paused), 8u);

    // 40 swipes in all, 8 of them wrong: 320 points.
    const Value& results = run.dumps[4];
    EXPECT_EQ(Count_Swipe_Lines(results), 28u);
    EXPECT_EQ(Count_Effects(results, "awesome.mp3") + Count_Effects(paused, "awesome.mp3") +
                  Count_Effects(early, "awesome.mp3"),
              32);
    EXPECT_EQ(Count_Effects(results, "Complete.mp3"), 1);
    test_support::Expect_Results(results, 320, kScore_Step);
    EXPECT_TRUE(Arrows_In(results).empty()) << "no wave after time up";
    test_support::Expect_Unlocked(results, 4);
    test_support::Expect_Back_With_Card_Open(run.dumps[5], 4);
    test_support::Expect_Unlock_Kept(run.store, 4);
}

}  // namespace
}  // namespace moving_arrows_test
