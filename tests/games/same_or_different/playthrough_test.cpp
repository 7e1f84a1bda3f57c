// The play-through scenario that anyone can run by hand, run through the
// driver: level 2 opened from the level select with only it unlocked, right
// and wrong answers, one pause, and the results that unlock level 3.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace same_or_different_test {
namespace {

using test_support::Count_Images;
using test_support::Effects;
using test_support::Expect_Stars;
using test_support::Node;
using test_support::Run_In_Process;
using test_support::Script_Run;

constexpr int kScore_Step = 20;

// The script runs once for the whole suite.
class SameOrDifferentPlaythrough : public ::testing::Test {
protected:
    // The function-local static is built by whichever test asks for it first, and later tests read
    // the same result. The tests only look at the dumps, so they can run in any order or alone.
    static const Script_Run& Run() {
        static const Script_Run run = Run_In_Process("same_or_different_playthrough.txt");
        return run;
    }
    // Counts dumps from 1. When the run made fewer than n, at() throws and that test fails instead
    // of reading past the end.
    static const Value& Dump(std::size_t n) { return Run().dumps.at(n - 1); }
};

TEST_F(SameOrDifferentPlaythrough, RunsToTheEndWithSixDumps) {
    EXPECT_EQ(Run().status, 0) << Run().errors;
    EXPECT_EQ(Run().errors, "");
    ASSERT_EQ(Run().dumps.size(), 6u);
    for (const Value& dump : Run().dumps) EXPECT_EQ(dump["scene"].string(), "Level_Screen_2");
}

TEST_F(SameOrDifferentPlaythrough, OpensLevelTwoWaitingForTheStart) {
    const Value& open = Dump(1);
    EXPECT_EQ(open["Play_State"].number(), 10);
    test_support::Expect_Unlocked(open, 2);
    EXPECT_EQ(open[test_support::Unlock_Flag(3)].number(), 0);
    EXPECT_EQ(Node(open, "First_Symbol")["x"].number(), 512);
    EXPECT_EQ(Node(open, "First_Symbol")["y"].number(), 400);
}

TEST_F(SameOrDifferentPlaythrough, RightAndWrongAnswersAreHeardAndShown) {
    const Value& right = Dump(2);
    EXPECT_EQ(right["Score"].number(), 10);
    EXPECT_EQ(Effects(right), (std::vector<std::string>{"Button.mp3", "Button.mp3", "awesome.mp3"}))
        << "the start click, then the answer's";
    EXPECT_EQ(Count_Images(right, "plus_ten.png"), 1u);

    const Value& wrong = Dump(3);
    EXPECT_EQ(wrong["Score"].number(), 20) << "a wrong answer takes nothing";
    // The list starts after the effects of dump 2: the start click is gone, a second right answer
    // has lifted the score from 10 to 20, and the wrong answer follows. The pictures are not cut
    // this way, so both plus_ten.png still count below.
    EXPECT_EQ(Effects(wrong), (std::vector<std::string>{"Button.mp3", "awesome.mp3", "Button.mp3", "no_no_no.mp3"}));
    EXPECT_EQ(Count_Images(wrong, "close_sign.png"), 1u);
    EXPECT_EQ(Count_Images(wrong, "plus_ten.png"), 2u);
}

TEST_F(SameOrDifferentPlaythrough, PausedSymbolWaitsUnderThePopup) {
    const Value& paused = Dump(4);
    test_support::Expect_Paused(paused);
    EXPECT_EQ(paused["Score"].number(), 100);
    EXPECT_EQ(paused["Answer_Ready"].number(), 1);
    EXPECT_EQ(paused["Live_Symbol"].number(), kCircle);
    EXPECT_EQ(Node(paused, "Circle_Symbol")["y"].number(), 400);
    // Only the last effect is compared, since the answers that took the score from 20 to 100 leave
    // their own sounds before it.
    EXPECT_EQ(Effects(paused).back(), "Popup_Button.mp3");
    Expect_Stars(paused, 1);
}

TEST_F(SameOrDifferentPlaythrough, BarAndStarsFollowTheScore) {
    const Value& last_answer = Dump(5);
    EXPECT_EQ(last_answer["Score"].number(), 190);
    EXPECT_EQ(Node(last_answer, "Score_Label")["text"].string(), "190");
    test_support::Expect_Bar(last_answer, 9);
    Expect_Stars(last_answer, 3);
}

TEST_F(SameOrDifferentPlaythrough, ResultsShowTheScoreAndStarsAndUnlockLevelThree) {
    const Value& results = Dump(6);
    test_support::Expect_Results(results, 190, kScore_Step);
    // The score is still the 190 of dump 5, so no answer's sound may appear beside the closing
    // one.
    EXPECT_EQ(Effects(results), (std::vector<std::string>{"Complete.mp3"}));
    test_support::Expect_Unlocked(results, 3);
    // The key must be absent, not merely zero: finishing level 2 opens level 3 and stores nothing
    // for level 4.
    EXPECT_FALSE(results["store"].has(test_support::Unlock_Key(4)));
    // The last symbol came before time up and was never answered.
    EXPECT_EQ(results["Answer_Ready"].number(), 1);
    EXPECT_EQ(Node(results, "Circle_Symbol")["y"].number(), 400);
}

TEST_F(SameOrDifferentPlaythrough, GameWritesNoLogLineOfItsOwn) {
    for (const Value& dump : Run().dumps) {
        for (const Value& line : dump["log"].array()) {
            const std::string& text = line.string();
            // Searching backwards from position 0 can match only at the start of the text, so both
            // calls are prefix tests; a marker further along the line does not count.
            const bool frame_line = text.rfind("x==>", 0) == 0 || text.rfind("tag=", 0) == 0;
            EXPECT_TRUE(frame_line || text == "main: game_app_init") << text;
        }
    }
}

}  // namespace
}  // namespace same_or_different_test
