/*
 * Counts failures so that the exit status can show them; fail does not leave the calling function,
 * so the caller must return or break.
 */
#include "bench/support/bench_main.h"

namespace bench {
namespace {

int failures = 0;

}  // namespace

void fail(benchmark::State& state, const std::string& why) {
    ++failures;
    state.SkipWithError(why.c_str());
}

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failures == 0 ? 0 : 1;
}

}  // namespace bench
