// The random player itself: its runs replay exactly, and a failure, a broken
// check or a crash, comes back with its seed and a short list of events
// that still fails, as a script the driver reads.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "child_play.h"
#include "random_player.h"

namespace reliability {
namespace {

PlayPlan shortPlan(std::uint64_t seed) {
    PlayPlan plan;
    plan.seed = seed;
    plan.minEvents = 1500;
    plan.minSeconds = 60;
    plan.mustVisitEveryLevel = false;
    return plan;
}

TEST(RandomPlayerTool, AReplayOfTheEventsPlayedIsTheSameRun) {
    const PlayPlan plan = shortPlan(5);
    const PlayOutcome chosen = playInChild(plan);
    ASSERT_FALSE(chosen.failure) << chosen.failure->check << ": " << chosen.failure->detail;
    ASSERT_GE(chosen.figures.events, plan.minEvents);

    PlayPlan again = plan;
    again.replay = chosen.events;
    const PlayOutcome replayed = playInChild(again);
    ASSERT_FALSE(replayed.failure) << replayed.failure->check;
    EXPECT_EQ(scriptText(replayed.events), scriptText(chosen.events));
    EXPECT_EQ(replayed.figures.frames, chosen.figures.frames);
    EXPECT_EQ(replayed.figures.events, chosen.figures.events);
    EXPECT_EQ(replayed.figures.draws, chosen.figures.draws);
    EXPECT_EQ(replayed.figures.digest, chosen.figures.digest) << "the game took another course";
    EXPECT_GT(chosen.figures.draws, 0u) << "the game drew no random numbers: the replay proves little";
}

TEST(RandomPlayerTool, SeedsAreReadFromAList) {
    std::vector<std::uint64_t> seeds;
    ASSERT_TRUE(readSeeds("3-5,9", seeds));
    EXPECT_EQ(seeds, (std::vector<std::uint64_t>{3, 4, 5, 9}));
    for (const char* bad : {"", "x", "5-3", "1,,2", "1-", "-4", "2 3"}) {
        EXPECT_FALSE(readSeeds(bad, seeds)) << bad;
        EXPECT_TRUE(seeds.empty()) << bad;
    }
}

// What a failure report must hold: the seed, the check, and a short list of
// events as a script that reads back and fails the same way.
void expectAShortReproduction(const PlayPlan& plan, const SeedReport& report, const std::string& check,
                              std::size_t atMost) {
    ASSERT_TRUE(report.outcome.failure);
    EXPECT_EQ(report.outcome.failure->check.rfind(check, 0), 0u) << report.text;
    EXPECT_NE(report.text.find("seed " + std::to_string(plan.seed) + ": " + check), std::string::npos) << report.text;
    ASSERT_FALSE(report.shortest.empty()) << report.text;
    EXPECT_LE(report.shortest.size(), atMost) << report.text;
    EXPECT_LT(report.shortest.size(), report.outcome.failedAt + 1) << report.text;

    const std::size_t start = report.text.find("----\n");
    const std::size_t end = report.text.find("----\n", start + 5);
    ASSERT_NE(end, std::string::npos) << report.text;
    std::vector<Event> script;
    std::string error;
    ASSERT_TRUE(readEvents(report.text.substr(start + 5, end - start - 5), script, error)) << error;

    PlayPlan replay = plan;
    replay.replay = report.shortest;
    const PlayOutcome again = playInChild(replay);
    ASSERT_TRUE(again.failure) << "the shortest list does not fail";
    EXPECT_EQ(again.failure->check, report.outcome.failure->check);
}

TEST(RandomPlayerTool, ABrokenCheckIsReportedWithItsSeedAndAShortScriptThatStillBreaksIt) {
    PlayPlan plan = shortPlan(6);
    // Broken as soon as any level takes input: reached only through the
    // play button, a card and the start button.
    plan.extraCheck = [](const LayerState& state) {
        return state.playState == 1 ? std::string("input opened") : std::string();
    };
    const SeedReport report = playSeed(plan);
    expectAShortReproduction(plan, report, "input opened", 30);
}

TEST(RandomPlayerTool, ACrashIsCaughtReportedAndShrunkLikeABrokenCheck) {
    PlayPlan plan = shortPlan(7);
    plan.extraCheck = [](const LayerState& state) {
        if (state.cardIndex) std::abort();
        return std::string();
    };
    const SeedReport report = playSeed(plan);
    expectAShortReproduction(plan, report, "the run crashed: killed by signal 6", 12);
}

TEST(RandomPlayerTool, ASanitizerReportIsCaughtWithItsFaultAndShrunk) {
    if (!sanitized()) GTEST_SKIP() << "not a sanitizer build";
    PlayPlan plan = shortPlan(9);
    plan.extraCheck = [](const LayerState& state) {
        if (!state.cardIndex) return std::string();
        // A pointer kept into a vector that then grows: its old storage is freed.
        std::vector<int> numbers{1};
        const int* stale = numbers.data();
        numbers.resize(1000);
        return std::to_string(*stale);
    };
    const SeedReport report = playSeed(plan);
    expectAShortReproduction(plan, report, "a sanitizer report: AddressSanitizer: heap-use-after-free", 12);
    EXPECT_NE(report.text.find("freed by thread"), std::string::npos) << report.text;
}

TEST(RandomPlayerTool, ALeakIsCaughtAtTheEndOfARun) {
    if (!sanitized()) GTEST_SKIP() << "not a sanitizer build";
    PlayPlan plan = shortPlan(8);
    // Leaks are looked for when a run ends, so its whole list is shrunk: keep it short.
    plan.minEvents = 200;
    plan.minSeconds = 10;
    plan.extraCheck = [](const LayerState& state) {
        if (state.cardIndex) static_cast<void>(new int(7));
        return std::string();
    };
    const SeedReport report = playSeed(plan);
    expectAShortReproduction(plan, report, "LeakSanitizer found leaks", 12);
    EXPECT_NE(report.text.find("detected memory leaks"), std::string::npos) << report.text;
}

}  // namespace
}  // namespace reliability
