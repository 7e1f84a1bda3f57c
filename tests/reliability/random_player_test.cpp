// The seeded random player on the whole game: a few fixed seeds, and more
// through RANDOM_PLAYER_SEEDS (for example "1-100" or "5,9,12").

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "random_player.h"

namespace reliability {
namespace {

// An ASSERT here returns from this helper alone, so a caller that loops over seeds goes on to the
// next. The bounds match PlayPlan's defaults: 600 s at 60 frames a second is 36000 frames.
void expectAFullRun(const SeedReport& report) {
    ASSERT_FALSE(report.outcome.failure) << report.text;
    const PlayFigures& figures = report.outcome.figures;
    EXPECT_GE(figures.events, 20000u) << report.text;
    EXPECT_GE(figures.frames, 600u * 60) << report.text;
    for (int level = 1; level <= 8; ++level) {
        EXPECT_GT(figures.visits[static_cast<std::size_t>(level)], 0) << "level " << level << ": " << report.text;
    }
    std::cout << report.text << '\n';
}

class RandomPlayer : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlayer, PlaysEveryLevelWithoutBreakingACheck) {
    PlayPlan plan;
    plan.seed = GetParam();
    expectAFullRun(playSeed(plan));
}

// Seeds 4 and 8 start with every level locked and play through them.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomPlayer, testing::Values(1, 2, 3, 4, 5, 6, 7, 8),
                         [](const testing::TestParamInfo<std::uint64_t>& test) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names; seed 4 becomes seed_4.
                             return "seed_" + std::to_string(test.param);
                         });

// Skipped unless the variable is set; a list that does not read fails the test before any seed is
// played.
TEST(RandomPlayerSeeds, FromTheEnvironment) {
    const char* list = std::getenv("RANDOM_PLAYER_SEEDS");
    if (!list) GTEST_SKIP() << "set RANDOM_PLAYER_SEEDS (e.g. 1-100 or 5,9,12) to play more seeds";
    std::vector<std::uint64_t> seeds;
    ASSERT_TRUE(readSeeds(list, seeds)) << "RANDOM_PLAYER_SEEDS should list seeds like 1-100 or 5,9,12, not " << list;
    for (const std::uint64_t seed : seeds) {
        // Names the seed in each failure message inside this pass, as the loop puts them all under
        // one test name.
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayPlan plan;
        plan.seed = seed;
        expectAFullRun(playSeed(plan));
    }
}

}  // namespace
}  // namespace reliability
