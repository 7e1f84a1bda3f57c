// One headless frame of every scene of the game, as it runs with the real
// content: the title, the level select, and each level in play (started,
// input open, mid-game). Each run is a window of frames with no touch.
//
// Two figures per scene: the time and allocations per frame averaged over
// the whole window, which holds the clock's ticks and the game's timed
// steps (a new circle, a new round), and the allocations of the frames in
// which no timer fired, which must be none. A frame that allocates there
// fails the benchmark (and the program's exit status). With
// BENCH_TRACE_ALLOCATIONS=1 in the environment the call stacks of those
// allocations are printed to standard error (pipe through c++filt); with
// BENCH_TRACE_ALLOCATIONS=all those of the first frames that allocate at all.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/alloc_counter.h"
#include "bench/support/bench_main.h"
#include "bench/support/game_run.h"
#include "engine/core/director.h"
#include "engine/core/format.h"

namespace {

// 50 s: in a level from input open (about 1.5 s after the start) to past
// the start of the hurry blink (the last 15 s), before time up.
constexpr int kWindowFrames = 50 * 60;
// Frames whose allocations a trace prints.
constexpr int kMaxTracedFrames = 3;

enum class Trace { None, QuietFrames, AllFrames };

Trace tracing() {
    const char* on = std::getenv("BENCH_TRACE_ALLOCATIONS");
    if (!on || !*on || std::string(on) == "0") return Trace::None;
    return std::string(on) == "all" ? Trace::AllFrames : Trace::QuietFrames;
}

struct Tally {
    std::size_t frames = 0;
    std::size_t allocations = 0;
    std::size_t quietFrames = 0;
    std::size_t quietAllocations = 0;
    std::size_t eventFrames = 0;
    std::size_t eventAllocations = 0;
    std::size_t framesThatAllocated = 0;
};

// Runs the window, one frame per iteration.
void measure(benchmark::State& state, bench::GameRun& run, const std::string& expectedScene) {
    if (run.scene() != expectedScene) {
        bench::fail(state, "expected " + expectedScene + " but the scene is '" + run.scene() + "'");
        return;
    }
    engine::driver::Driver& driver = run.driver();
    const engine::Scheduler& scheduler = engine::Director::get().scheduler();
    const Trace trace = tracing();
    int traced = 0;
    Tally tally;
    for (auto _ : state) {
        if (trace != Trace::None) bench::AllocationTrace::start();
        const std::size_t allocationsBefore = bench::allocationCount();
        const std::uint64_t firedBefore = scheduler.firedCount();
        driver.stepFrame();
        const std::size_t made = bench::allocationCount() - allocationsBefore;
        const bool quiet = scheduler.firedCount() == firedBefore;
        ++tally.frames;
        tally.allocations += made;
        if (made > 0) ++tally.framesThatAllocated;
        if (quiet) {
            ++tally.quietFrames;
            tally.quietAllocations += made;
        } else {
            ++tally.eventFrames;
            tally.eventAllocations += made;
        }
        if (trace != Trace::None) {
            bench::AllocationTrace::stop();
            if (made > 0 && (quiet || trace == Trace::AllFrames) && traced++ < kMaxTracedFrames) {
                bench::AllocationTrace::print(engine::format("%s, frame %zu (%s)", expectedScene.c_str(), tally.frames,
                                                             quiet ? "no timer" : "timers ran")
                                                  .c_str());
            }
        }
    }
    if (run.scene() != expectedScene) {
        bench::fail(state, "the window ran out of " + expectedScene + " into '" + run.scene() + "'");
        return;
    }
    const auto perFrame = [](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs_per_frame"] = perFrame(static_cast<double>(tally.allocations));
    state.counters["frames_allocating"] = static_cast<double>(tally.framesThatAllocated);
    state.counters["quiet_frames"] = static_cast<double>(tally.quietFrames);
    state.counters["quiet_allocs"] = static_cast<double>(tally.quietAllocations);
    state.counters["timer_frames"] = static_cast<double>(tally.eventFrames);
    state.counters["allocs_per_timer_frame"] =
        tally.eventFrames ? static_cast<double>(tally.eventAllocations) / static_cast<double>(tally.eventFrames) : 0;
    if (tally.quietAllocations > 0) {
        bench::fail(state, engine::format("%zu allocations in %zu frames without a timer (BENCH_TRACE_ALLOCATIONS=1 "
                                          "shows where)",
                                          tally.quietAllocations, tally.quietFrames));
    }
}

void BM_TitleFrame(benchmark::State& state) {
    bench::GameRun run;
    run.openTitle();
    measure(state, run, "HelloWorld");
}
BENCHMARK(BM_TitleFrame)->Iterations(kWindowFrames)->Unit(benchmark::kMicrosecond);

void BM_LevelSelectFrame(benchmark::State& state) {
    bench::GameRun run;
    run.openLevelSelect();
    measure(state, run, "Level_Screen");
}
BENCHMARK(BM_LevelSelectFrame)->Iterations(kWindowFrames)->Unit(benchmark::kMicrosecond);

void BM_LevelFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    bench::GameRun run;
    if (!run.openLevel(level)) {
        bench::fail(state, engine::format("level %d: input never opened (scene '%s', Play_State %d)", level,
                                          run.scene().c_str(), run.field("Play_State")));
        return;
    }
    measure(state, run, engine::format("Level_Screen_%d", level));
}
BENCHMARK(BM_LevelFrame)->DenseRange(1, 8)->ArgName("level")->Iterations(kWindowFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
