#pragma once
// Checks of the level select, the HUD, the pause and the results panel as a
// dump shows them, shared by the play-through tests. The expected values come
// from the game's rules: a level's maximum and full bar are 11 score steps,
// its stars come at 4, 7 and 9 steps, and level n's unlock is kept under
// "LEVEL_UNLOCK_n_KEY".

#include <string>

#include "support/dump.h"

namespace test_support {

// The unlock flag of level n (a global the dump lists) and its store key.
std::string Unlock_Flag(int level);
std::string Unlock_Key(int level);

// The level select of `select` has card `level` in the middle, unlocked by
// the script's store line, and `entered` is that level at its start popup.
void Expect_Card_Opened(const Value& select, const Value& entered, int level);
// Segments 1 to `shown` of the progress bar's 11 are visible, the rest not.
void Expect_Bar(const Value& dump, int shown);
// Stars 1 to `earned` are earned and their icons lit, the others not.
void Expect_Stars(const Value& dump, int earned);
// The pause popup is up.
void Expect_Paused(const Value& dump);
// The results panel after time up, for a level of `score_step` points a bar
// segment: the clock at 0, the score and the level's maximum on the panel,
// the bar and the star icons the score earns, the earned big stars popped
// and the panel's buttons in use.
void Expect_Results(const Value& results, int score, int score_step);
// Level `level` is unlocked: its flag and its store entry are 1.
void Expect_Unlocked(const Value& dump, int level);
// Back at the level select after the results that unlocked `level`: its
// card open and, but after the last level, the next one still locked.
void Expect_Back_With_Card_Open(const Value& back, int level);
// A store file's text keeps level `level`'s unlock for the next launch.
void Expect_Unlock_Kept(const std::string& store_file, int level);

}  // namespace test_support
