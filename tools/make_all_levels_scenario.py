#!/usr/bin/env python3
"""Writes tests/scenarios/all_levels.txt: the eight levels played in turn.

Usage, from the repository root:

    python3 tools/make_all_levels_scenario.py [--output PATH]

--output writes the scenario to PATH instead ("-": standard output), so a
test can compare it with the committed file.

A fresh launch (nothing unlocked), the title's play button, then for each
level: the level select paged to its card, the card, the start tap, 60 s of
play (a tap in the board's middle and a swipe across it, one every second
in turn), the results with a dump, and the results' home button back to the
level select. Each level's results unlock the next one, so the run opens all
eight; level 8's unlock nothing. Level 8 plays taps of its own, so that it
scores whatever came before (see CAPTION_MATCH_TAPS). The all-levels
play-through test (tests/games/all_levels_playthrough_test.cpp), the
performance benchmarks, the decode-count test and the memory
figure all run this one file; the benchmarks cut it into its sections, each
after a blank line and a comment, a level's starting "# Level N:".
"""

import argparse
import sys
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "tests" / "scenarios" / "all_levels.txt"

HEADER = """\
# The eight levels in turn, from a fresh launch to the last results.
# Made by tools/make_all_levels_scenario.py (edit that, not this file).
# Run by hand:
#   build/game --headless --script tests/scenarios/all_levels.txt
# Each level's results are one dump; each unlocks the next level.
launch
# The title's play button is in place at 2.2 s.
wait 2.3
tap 512 175
"""

LEVEL = """\

# Level {level}: the level select's cards and arrows are in place 2.5 s
# after its 0.5-s fade; {paging_note}.
wait 3.1
{paging}tap 512 400
wait 0.6
{draws}# The start; input opens 1.5 s after the clock starts.
tap 512 185
wait 1.6
{play}# The clock's last tick is at 60 s (61 s in level 2), time up next, the
# results panel 2 s later and its buttons by 3.9 s: at 66 s all are in.
wait {rest}
dump
tap 412 144
"""

TAP = "tap 512 400\nwait 0.98\n"
SWIPE = "down 462 400\nwait 0.05\nmove 562 400\nwait 0.05\nup 562 400\nwait 0.9\n"
PLAY_SECONDS = 58
START_TO_HOME = 66

# Caption Match (level 8): every round's arrangement is queued as 1, which
# puts the matching circles A and B in the upper band, A on the left
# (centre x 307..407, y 384..498) and B on the right (x 614..714, same y),
# and the odd circle C in the lower band (y 192..267). Each second taps A's
# and B's side at x 357 and 664 (within 50 of every centre, the circles
# being 110 wide), at y 410 and 470 in turn: one of the two is within 55 of
# every centre. So whatever the C library's rand has drawn before, each
# round is won within two seconds and no tap lands on C. The pictures vary.
CAPTION_MATCH_ROUNDS = 60
CAPTION_MATCH_TAPS = "tap 357 {y}\nwait 0.2\ntap 664 {y}\nwait 0.77\n"


def caption_match_draws() -> str:
    # A round draws its arrangement (1 + raw mod 3), then the pictures of
    # A, B and C (1 + raw mod 5). No blank line: it stays in level 8's section.
    lines = []
    for first in range(0, CAPTION_MATCH_ROUNDS, 4):
        values = []
        for r in range(first, first + 4):
            values += [0, r % 5, (r + 2) % 5, (r + 4) % 5]
        lines.append("draw " + " ".join(str(v) for v in values))
    return ("# Every round's arrangement 1 (A upper left, B upper right, C below)\n"
            "# and its pictures, queued.\n" + "\n".join(lines) + "\n")


def caption_match_play() -> str:
    return "".join(CAPTION_MATCH_TAPS.format(y=410 if second % 2 == 0 else 470) for second in range(PLAY_SECONDS))


def level_block(level: int) -> str:
    pages = level - 1
    paging = "tap 924 90\nwait 1.05\n" * pages
    play = "".join(TAP if second % 2 == 0 else SWIPE for second in range(PLAY_SECONDS))
    draws = ""
    if level == 8:
        play = caption_match_play()
        draws = caption_match_draws()
    # The start tap's frame, 1.6 s to input, then the play.
    rest = START_TO_HOME - 1 / 60 - 1.6 - PLAY_SECONDS
    return LEVEL.format(
        level=level,
        paging_note="card 1 is in the middle" if pages == 0
        else f"next, {pages} time{'s' if pages > 1 else ''}, brings card {level} to the middle (1 s each)",
        paging=paging,
        draws=draws,
        play=play,
        rest=f"{rest:.2f}",
    )


def main() -> None:
    parser = argparse.ArgumentParser(description="Writes the all-levels scenario.")
    parser.add_argument("--output", default=str(OUT), help='where to write it ("-": standard output)')
    output = parser.parse_args().output
    text = HEADER + "".join(level_block(level) for level in range(1, 9))
    text += "\n# Back at the level select, every card open.\nwait 3.1\ndump\n"
    if output == "-":
        sys.stdout.write(text)
    else:
        Path(output).write_text(text)


if __name__ == "__main__":
    main()
