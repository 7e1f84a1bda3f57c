#pragma once
// Checks of the level select, the HUD and the results panel as a dump shows
// them, shared by the play-through tests.

#include "support/dump.h"

namespace test_support {

// The level select of `select` has card `level` in the middle, unlocked by
// the script's store line, and `entered` is that level at its start popup.
void Expect_Card_Opened(const Value& select, const Value& entered, int level);
// Segments 1 to `shown` of the progress bar's 11 are visible, the rest not.
void Expect_Bar(const Value& dump, int shown);
// All three stars earned, their icons lit and, on the results panel, popped.
void Expect_Three_Stars_Popped(const Value& results);

}  // namespace test_support
