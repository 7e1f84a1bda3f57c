// The Tile Recall play-through that anyone can run by hand, run here through
// the driver: level 1 from the level select to its results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/results_checks.h"
#include "support/scenario_run.h"
#include "session.h"

namespace tile_recall_test {
namespace {

using Strings = std::vector<std::string>;
using test_support::Effects;
using test_support::Node;
using test_support::Run_In_Process;
using test_support::Script_Run;

// The same 20 points that a clean round earns.
constexpr int kScore_Step = 20;

// The script plays one whole level and leaves eight dumps of the game's state. Each block below
// checks one of them, and the score builds up from dump to dump.
TEST(TileRecallPlaythrough, FromTheLevelSelectToTheResults) {
    const Script_Run run = Run_In_Process("tile_recall_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    // Has to be an ASSERT, because the blocks below index the dumps up to 7.
    ASSERT_EQ(run.dumps.size(), 8u);
    // The results dump is included: the results appear within the level's own scene.
    for (const Value& dump : run.dumps) ASSERT_EQ(dump["scene"].string(), "Level_Screen_1");

    const Value& opened = run.dumps[0];
    EXPECT_EQ(opened["Play_State"].number(), 10);
    EXPECT_EQ(Node(opened, "Start_Title")["image"].string(), "L1_start.png");

    const Value& perfect = run.dumps[1];
    EXPECT_EQ(perfect["Score"].number(), 20);
    EXPECT_EQ(Node(perfect, "Result_Badge")["image"].string(), "Perfect.png");
    EXPECT_TRUE(Node(perfect, "Result_Badge")["visible"].boolean());
    EXPECT_EQ(Effects(perfect), (Strings{"Button.mp3", "Button.mp3", "Button.mp3", "Button.mp3", "awesome.mp3"}))
        << "the start click and one click per tile";
    EXPECT_TRUE(Node(perfect, "Scroll_Sprite[1]")["visible"].boolean());

    // 20 from the first round plus 15 for this one, in which tile 9 was the one miss.
    const Value& good = run.dumps[2];
    EXPECT_EQ(good["Score"].number(), 35);
    EXPECT_EQ(Node(good, "Result_Badge")["image"].string(), "Good.png");
    EXPECT_EQ(Node(good, "Tile_Sprite[9]")["image"].string(), "L1_wrong.png");
    EXPECT_EQ(test_support::Nodes_Where(good, "text", "+15").size(), 1u);

    // A failed round adds nothing, so the score stays at 35.
    const Value& failed = run.dumps[3];
    EXPECT_EQ(failed["Score"].number(), 35);
    EXPECT_EQ(Effects(failed), (Strings{"Button.mp3", "Button.mp3", "no_no_no.mp3"}));
    EXPECT_FALSE(Node(failed, "Result_Badge")["visible"].boolean());

    const Value& paused = run.dumps[4];
    EXPECT_EQ(paused["Play_State"].number(), 20);
    // The pause comes in the middle of a round, with one target already hit. That hit must survive
    // it.
    EXPECT_EQ(paused["Tile_Hits"].number(), 1);

    const Value& resumed = run.dumps[5];
    // 35 + 20: the round finished without a miss, so the pause did not spoil it.
    EXPECT_EQ(resumed["Score"].number(), 55) << "the first pattern's tile 2 counted after the resume";
    EXPECT_EQ(resumed["Tile_Hits"].number(), 3);

    // 180 more than after the resume, as much as nine clean rounds earn.
    const Value& last_round = run.dumps[6];
    EXPECT_EQ(last_round["Score"].number(), 235);

    const Value& results = run.dumps[7];
    // The results must show the score of the previous dump, so nothing may be added once the last
    // round is over.
    test_support::Expect_Results(results, 235, kScore_Step);
    test_support::Expect_Unlocked(results, 2);
}

}  // namespace
}  // namespace tile_recall_test
