#!/usr/bin/env bash
# The smoke run: tests/scenarios/smoke.txt played once in the real window
# (under Xvfb when there is no display) and once headless. Every screenshot
# must show a picture, and both runs must dump the same states; the first
# dump is left out of that, as its log holds the window's audio warning
# where there is no sound device.
#   bash tools/smoke.sh [BUILD_DIR]   (default: build, with game and png_check built)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
script=$root/tests/scenarios/smoke.txt
out=$build/smoke
start=$SECONDS

rm -rf "$out"
mkdir -p "$out/window" "$out/headless"
run() {  # FOLDER ARGS...: the script in FOLDER, its dumps in dumps.txt there
  local folder=$1
  shift
  (cd "$out/$folder" && "$@" --script "$script" --resources "$root/resources" >dumps.txt 2>errors.txt) || {
    echo "smoke: the $folder run failed:" >&2
    cat "$out/$folder/errors.txt" >&2
    return 1
  }
}
if [ -n "${DISPLAY:-}" ]; then
  run window "$build/game"
else
  run window xvfb-run -a -s "-screen 0 1280x1024x24" "$build/game"
fi
run headless "$build/game" --headless

shots=(title.png level_select.png level1.png)
for folder in window headless; do
  for shot in "${shots[@]}"; do
    [ -f "$out/$folder/$shot" ] || { echo "smoke: the $folder run wrote no $shot" >&2; exit 1; }
  done
done
(cd "$out" && "$build/png_check" "${shots[@]/#/window/}" "${shots[@]/#/headless/}")

if ! diff <(tail -n +2 "$out/window/dumps.txt") <(tail -n +2 "$out/headless/dumps.txt") >"$out/dumps.diff"; then
  echo "smoke: the window and headless runs dumped different states (see $out/dumps.diff)" >&2
  exit 1
fi
[ "$(wc -l <"$out/headless/dumps.txt")" -eq 3 ] || { echo "smoke: expected 3 dumps" >&2; exit 1; }
echo "smoke: passed in $((SECONDS - start)) s ($out)"
