#!/usr/bin/env python3
"""Writes tests/scenarios/all_levels.txt: the eight levels played in turn.

Usage, from the repository root:

    python3 tools/make_all_levels_scenario.py

A fresh launch (nothing unlocked), the title's play button, then for each
level: the level select paged to its card, the card, the start tap, 60 s of
play (a tap in the board's middle and a swipe across it, one every second
in turn), the results with a dump, and the results' home button back to the
level select. Each level's results unlock the next one, so the run opens all
eight. The performance benchmarks, the decode-count test and the memory
figure all run this one file; the benchmarks cut it into its sections, each
after a blank line and a comment, a level's starting "# Level N:".
"""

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
# The start; input opens 1.5 s after the clock starts.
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


def level_block(level: int) -> str:
    pages = level - 1
    paging = "tap 924 90\nwait 1.05\n" * pages
    play = "".join(TAP if second % 2 == 0 else SWIPE for second in range(PLAY_SECONDS))
    # The start tap's frame, 1.6 s to input, then the play.
    rest = START_TO_HOME - 1 / 60 - 1.6 - PLAY_SECONDS
    return LEVEL.format(
        level=level,
        paging_note="card 1 is in the middle" if pages == 0
        else f"next, {pages} time{'s' if pages > 1 else ''}, brings card {level} to the middle (1 s each)",
        paging=paging,
        play=play,
        rest=f"{rest:.2f}",
    )


def main() -> None:
    text = HEADER + "".join(level_block(level) for level in range(1, 9))
    text += "\n# Back at the level select, every card open.\nwait 3.1\ndump\n"
    OUT.write_text(text)


if __name__ == "__main__":
    main()
