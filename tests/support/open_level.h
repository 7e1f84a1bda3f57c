#pragma once
// Opening a level as a player does: launch, the title's play button, the
// level select paged to the card, the card. The tests (Level_Session) and
// the benchmarks (bench/support/game_run.h) both open levels here, so they
// wait the same times. Taps land on design points scaled by the running
// screen's Scale_X and Scale_Y, so any screen size works; each tap's
// touch-up is handled in a frame of its own.

#include <string>

#include "engine/driver/driver.h"

namespace test_support {

// The game's own times, each with a few frames to spare: the title's play
// button is in place 2.2 s after launch; the level select's cards and
// arrows 2.5 s after its build (the tap that asks for it); a slide of the
// carousel holds the select's input for 1.0 s; a scene change fades for
// 0.5 s, in which no touch is delivered.
inline constexpr double kTitle_Ready = 2.3;
inline constexpr double kLevel_Select_Ready = 2.6;
inline constexpr double kSlide = 1.05;
inline constexpr double kFade = 0.55;

// Launch, the title's play button, the fade: the level select runs, its
// entrance still going on. Throws when the app does not launch or no level
// select runs then.
void Open_Level_Select(engine::driver::Driver& driver);
// The rest of the level select's entrance, from the end of its fade.
void Settle_Level_Select(engine::driver::Driver& driver);
// From a level select whose fade has just ended: its entrance, card `level`
// paged to the middle and tapped, and the fade into the level.
void Enter_Card(engine::driver::Driver& driver, int level);
// Both; throws unless the level runs then (its card must be open).
void Open_Level(engine::driver::Driver& driver, int level);

// The running screen's class, or empty.
std::string Running_Scene(const engine::driver::Driver& driver);

}  // namespace test_support
