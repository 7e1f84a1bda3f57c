#pragma once
// The main of a benchmark program whose benchmarks can fail: a failed one
// is reported as Google Benchmark reports errors and makes the exit status 1,
// so CI can run the benchmarks and catch a regression such as a steady-state
// frame that allocates.

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

// Stops the benchmark with `why` and marks the run as failed.
void fail(benchmark::State& state, const std::string& why);

// Google Benchmark's usual main; 1 if a benchmark failed or an argument is unknown.
int runBenchmarks(int argc, char** argv);

}  // namespace bench
