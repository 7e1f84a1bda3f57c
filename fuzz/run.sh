#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan too)
# and runs them side by side, each for SECONDS on its committed corpus in
# fuzz/corpus/<target>. New inputs go to a scratch corpus in the build
# folder, so the committed one changes only by hand; a finding is written
# there as <target>-crash-... and fails the run.
#   bash fuzz/run.sh [SECONDS] [BUILD_DIR]   (default: 60, build-fuzz)
# To keep what a long run found, merge it into the committed corpus:
#   BUILD_DIR/store_fuzz -merge=1 fuzz/corpus/store BUILD_DIR/store.corpus
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=$(mkdir -p "${2:-$root/build-fuzz}" && cd "${2:-$root/build-fuzz}" && pwd)
cd "$root"

flags=(-std=c++20 -O1 -g -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror -I"$root"
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
clang++ "${flags[@]}" fuzz/store_fuzz.cpp engine/core/store_format.cpp engine/core/format.cpp -o "$out/store_fuzz"
clang++ "${flags[@]}" fuzz/script_fuzz.cpp engine/driver/script.cpp engine/core/format.cpp -o "$out/script_fuzz"

fuzz() {  # TARGET: its run, its log in BUILD_DIR/TARGET.log
  local target=$1 scratch=$out/$1.corpus
  rm -rf "$scratch" && mkdir -p "$scratch"
  "$out/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -dict="fuzz/$target.dict" \
    -artifact_prefix="$out/$target-" "$scratch" "fuzz/corpus/$target" >"$out/$target.log" 2>&1
}
fuzz store & store=$!
fuzz script & script=$!
failed=0
for target in store script; do
  if wait "${!target}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
    echo "fuzz: $target reader, $runs runs in $seconds s, no finding"
  else
    failed=1
    echo "fuzz: the $target reader failed (artifacts in $out):" >&2
    tail -n 40 "$out/$target.log" >&2
  fi
done
exit "$failed"
