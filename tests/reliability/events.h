#pragma once
// The random player's events are lines of the driver's script, so a list of
// them reads back with the script reader and replays by hand:
//   game --headless --script FILE
// Only screen, store, launch, down, move, up, wait, background, foreground
// and draw are used.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/driver/script.h"

namespace reliability {

using Event = engine::driver::ScriptLine;
using engine::driver::ScriptCommand;

Event screenEvent(int width, int height);
Event storeEvent(const std::string& key, int value);
Event launchEvent();
Event touchEvent(ScriptCommand phase, engine::Vec2 point, int id = 0);
Event waitEvent(std::uint64_t frames);
Event lifecycleEvent(ScriptCommand backgroundOrForeground);

// Touches and lifecycle changes: what a player does, as the figures count it.
bool isPlayerInput(const Event& event);

// One event as a script line (numbers read back exactly), and a list as a script.
std::string scriptLine(const Event& event);
std::string scriptText(const std::vector<Event>& events);
// `draw` lines for these arc4random results, 16 to a line.
std::string drawLines(const std::vector<std::uint32_t>& draws);

// A script written by scriptText back as events; false when it does not read.
bool readEvents(const std::string& text, std::vector<Event>& events, std::string& error);

}  // namespace reliability
