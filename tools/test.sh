#!/usr/bin/env bash
# Installs the packages, builds the game and its tests, and runs every test,
# then again in a sanitizer build, then the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
# The benchmarks, briefly, before the tests load the machine: each program
# exits with status 1 when a steady-state frame allocates or a run misses its
# end. Timings are printed, not judged (they depend on the machine).
for bench in frame_bench scene_bench level_bench process_bench render_bench; do
  build/bench/"$bench" --benchmark_min_time=0.01
done
ctest --test-dir build --output-on-failure -j"$jobs"
# One scripted session in the real window and one headless, screenshots checked.
bash tools/smoke.sh build
# The whole suite again under AddressSanitizer, UBSan and LeakSanitizer (the
# random player's fixed seeds among it).
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
# The store and script readers under libFuzzer, 60 s each, side by side.
bash fuzz/run.sh 60
