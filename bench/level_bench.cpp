// Whole levels played headless with the real content: one level from its
// card in the level select through 60 s of play (a tap or a swipe every
// second) to its results, and the whole eight-level scenario from launch.
// Both run the lines of tests/scenarios/all_levels.txt, so the figures are
// those of the scripted run anyone can repeat with
//   build/game --headless --script tests/scenarios/all_levels.txt

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/support/alloc_counter.h"
#include "bench/support/bench_main.h"
#include "bench/support/game_run.h"
#include "engine/core/format.h"
#include "engine/core/services.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevels = 8;

std::string unlockKey(int level) { return engine::format("LEVEL_UNLOCK_%d_KEY", level); }

// Level n's part of the scenario, timed alone: the level select is opened
// first, untimed, with level n unlocked.
void BM_PlayedLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const bench::Scenario& scenario = bench::allLevelsScenario();
    if (scenario.levels.size() != kLevels) {
        bench::fail(state, engine::format("the scenario has %zu levels", scenario.levels.size()));
        return;
    }
    std::uint64_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        bench::GameRun run(false);
        run.driver().storeValue(unlockKey(level), 1);
        run.run(scenario.opening);
        const std::uint64_t firstFrame = run.driver().frames();
        const std::size_t allocationsBefore = bench::allocationCount();
        const auto start = Clock::now();
        const bool ran = run.run(scenario.levels[static_cast<std::size_t>(level - 1)]);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        allocations += bench::allocationCount() - allocationsBefore;
        frames = run.driver().frames() - firstFrame;

        const std::string expected = engine::format("Level_Screen_%d", level);
        const bool unlocked = level == kLevels || run.driver().store().getInteger(unlockKey(level + 1)) == 1;
        if (!ran || run.scene() != expected || !unlocked) {
            bench::fail(state, engine::format("level %d did not reach its results (scene '%s')", level,
                                              run.scene().c_str()));
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(std::max<std::uint64_t>(frames, 1)),
        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayedLevel)->DenseRange(1, kLevels)->ArgName("level")->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole scenario, launch (with its content check) included.
void BM_AllLevels(benchmark::State& state) {
    const bench::Scenario& scenario = bench::allLevelsScenario();
    std::uint64_t frames = 0;
    int maxDecodes = 0;
    std::size_t filesDecoded = 0;
    for (auto _ : state) {
        bench::GameRun run;
        const auto start = Clock::now();
        const bool ran = run.run(scenario.whole);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        frames = run.driver().frames();
        const auto& counts = engine::content().decodeCounts();
        filesDecoded = counts.size();
        maxDecodes = 0;
        for (const auto& [file, count] : counts) maxDecodes = std::max(maxDecodes, count);

        bool allOpen = true;
        for (int level = 2; level <= kLevels; ++level) allOpen = allOpen && run.driver().store().getInteger(unlockKey(level)) == 1;
        if (!ran || run.scene() != "Level_Screen" || !allOpen) {
            bench::fail(state, "the scenario did not end at the level select with every level open (scene '" +
                                   run.scene() + "')");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["files_decoded"] = static_cast<double>(filesDecoded);
    state.counters["max_decodes"] = maxDecodes;
}
BENCHMARK(BM_AllLevels)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
