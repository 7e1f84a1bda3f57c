// The Make The Sum play-through that anyone can run by hand, run through the
// game executable as a user would: the rounds' targets and rotations come
// from the script's draw line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timed_session.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace make_the_sum_test {
namespace {

using test_support::Count_Effects;
using test_support::Ints;
using test_support::Node;
using test_support::Run_Executable_With_Store;
using test_support::Script_Run;

// Points for one won round: the scores checked below are 40 after two wins, 100 after five and 200
// after ten.
constexpr int kScore_Step = 20;

// The log lines that name a round's numbers.
Strings Number_Lines(const Value& dump) { return test_support::Lines_Starting(dump["log"], "------->"); }

// One run of the script supplies all the dumps, and each block below reads the next one by its
// fixed index, so a dump added to or taken from the script shifts every check after it.
TEST(MakeTheSumPlaythrough, FromTheLevelSelectToTheResultsAndLevelSeven) {
    const Script_Run run = Run_Executable_With_Store("make_the_sum_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    // Fatal, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(run.dumps.size(), 7u);

    const Value& level = run.dumps[1];
    test_support::Expect_Card_Opened(run.dumps[0], level, 6);

    const Value& first = run.dumps[2];
    EXPECT_EQ(first["Round_Open"].number(), 1);
    EXPECT_EQ(first["Target_Sum"].number(), 6);
    EXPECT_EQ(Ints(first["Circle_Number"]), (std::vector<int>{5, 1, 4, 3}));
    // The target is logged first, then circles 1 to 4 in order.
    EXPECT_EQ(Number_Lines(first), (Strings{"-------> 6", "-------> 5", "-------> 1", "-------> 4", "-------> 3"}));
    EXPECT_EQ(Node(first, "Target_Sprite[6]")["x"].number(), 512);
    EXPECT_EQ(Node(first, "Target_Sprite[6]")["y"].number(), 500);
    EXPECT_EQ(Node(first, "Number_Sprite[5]")["x"].number(), 412);

    // Rounds 1 and 2 won, round 3 lost.
    const Value& lost = run.dumps[3];
    EXPECT_EQ(lost["Score"].number(), 40);
    EXPECT_EQ(lost["Round_Open"].number(), 0);
    EXPECT_EQ(Circle_Images(lost), (std::vector<std::string>(4, "L6_circle_red.png")));
    EXPECT_EQ(Count_Effects(lost, "awesome.mp3"), 2);
    // Three rounds of two selections each.
    EXPECT_EQ(Count_Effects(lost, "Button.mp3"), 6) << "one click per selection";

    // Round 7 came under the pause popup.
    const Value& paused = run.dumps[4];
    test_support::Expect_Paused(paused);
    // Six rounds are over with round 3 lost, so five wins of 20.
    EXPECT_EQ(paused["Score"].number(), 100);
    EXPECT_EQ(paused["Round_Open"].number(), 1);
    EXPECT_EQ(paused["Target_Sum"].number(), 13);
    // Target 13's row 5, 11, 6, 8 at rotation 3: each number moves two circles on, so circle 1
    // shows 6.
    EXPECT_EQ(Ints(paused["Circle_Number"]), (std::vector<int>{6, 8, 5, 11}));
    EXPECT_EQ(Circle_Images(paused), (std::vector<std::string>(4, "L6_circle_blue.png")));
    test_support::Expect_Stars(paused, 1);

    const Value& results = run.dumps[5];
    test_support::Expect_Results(results, 200, kScore_Step);
    EXPECT_EQ(results["Target_Sum"].number(), 9) << "round 13, left alone";
    test_support::Expect_Unlocked(results, 7);

    int wins = 0;
    std::size_t number_lines = 0;
    // Adding up works because a dump holds just the effects and log lines since the one before it;
    // running totals would count early wins again.
    for (const Value& dump : run.dumps) {
        wins += Count_Effects(dump, "awesome.mp3");
        number_lines += Number_Lines(dump).size();
    }
    EXPECT_EQ(wins, 10);
    // Each round logs its target and four circle numbers, 65 lines in all.
    EXPECT_EQ(number_lines, 13u * 5u) << "thirteen rounds";

    test_support::Expect_Back_With_Card_Open(run.dumps[6], 7);
    test_support::Expect_Unlock_Kept(run.store, 7);
}

}  // namespace
}  // namespace make_the_sum_test
