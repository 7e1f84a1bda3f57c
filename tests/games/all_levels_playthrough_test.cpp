// The whole game in one run, as anyone can replay it by hand: from an empty
// store, levels 1 to 8 in order from the level select, each to its results.
// Each level's results open the next card; level 8's open nothing more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace {

using test_support::Count_Effects;
using test_support::Node;
using test_support::Unlock_Flag;
using test_support::Unlock_Key;
using test_support::Value;

constexpr int kLevels = 8;

TEST(AllLevels, PlayedInOrderFromAnEmptyStoreEachOpensTheNext) {
    const test_support::Script_Run run = test_support::Run_Executable_With_Store("all_levels.txt");
    ASSERT_EQ(run.status, 0);
    // One dump at each level's results, one back at the level select.
    ASSERT_EQ(run.dumps.size(), static_cast<std::size_t>(kLevels + 1));

    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Value& results = run.dumps[static_cast<std::size_t>(level - 1)];
        // The card opened its level: for levels 2 to 8 only the results
        // before it unlocked that card.
        EXPECT_EQ(results["scene"].string(), "Level_Screen_" + std::to_string(level));
        EXPECT_EQ(results["Time_Left"].number(), 0);
        EXPECT_EQ(results["Play_State"].number(), 20);
        EXPECT_TRUE(Node(results, "Complete_Home_Btn")["enabled"].boolean()) << "the results are in";

        // Unlocked so far: levels 2 up to the next one, and no further.
        const int last_open = level < kLevels ? level + 1 : kLevels;
        EXPECT_EQ(results["store"].size(), static_cast<std::size_t>(last_open - 1));
        for (int n = 2; n <= kLevels; ++n) {
            const int open = n <= last_open ? 1 : 0;
            EXPECT_EQ(results[Unlock_Flag(n)].number(), open) << Unlock_Flag(n);
            if (open == 1) {
                EXPECT_EQ(results["store"][Unlock_Key(n)].number(), 1) << Unlock_Key(n);
            }
        }
    }

    // Level 8 answered right, round after round, and never wrong.
    const Value& last = run.dumps[kLevels - 1];
    EXPECT_GE(last["Score"].number(), 100);
    EXPECT_EQ(Count_Effects(last, "awesome.mp3") * 10, last["Score"].number());
    EXPECT_EQ(Count_Effects(last, "no_no_no.mp3"), 0);

    const Value& back = run.dumps[kLevels];
    EXPECT_EQ(back["scene"].string(), "Level_Screen");
    EXPECT_EQ(back["store"].size(), static_cast<std::size_t>(kLevels - 1)) << "nothing beyond level 8";
    for (int n = 1; n <= kLevels; ++n) {
        EXPECT_EQ(Node(back, "Level_Card[" + std::to_string(n) + "]")["opacity"].number(), 255) << "card " << n;
    }
    std::string expected_file = "LEVEL_UNLOCK_2_KEY 1\n";
    for (int n = 3; n <= kLevels; ++n) expected_file += Unlock_Key(n) + " 1\n";
    EXPECT_NE(run.store.find(expected_file), std::string::npos) << run.store;
    EXPECT_EQ(run.store.find("LEVEL_UNLOCK_9"), std::string::npos) << run.store;
}

}  // namespace
