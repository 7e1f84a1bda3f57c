#!/usr/bin/env bash
# Installs the packages, builds the game and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
# One scripted session in the real window and one headless, screenshots checked.
bash tools/smoke.sh build
