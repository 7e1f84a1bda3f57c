#pragma once
// The game executable's command line:
//
//   game [--size WxH] [--fullscreen] [--store PATH] [--resources DIR]
//   game --script FILE [--size WxH] [--store PATH] [--resources DIR]
//   game --headless --script FILE [--store PATH] [--resources DIR]
//   game --help
//
// This is where the program is composed: a script runs on the driver, in
// the desktop window or, with --headless, on the offscreen backend (both in
// engine/sdl), with the same lines and the same dumps either way; without a
// script the desktop loop runs. The desktop keeps its store in the user's data folder unless --store names
// a file; a scripted run keeps it in memory unless --store names one. Before
// anything runs, every content file the game names is looked for in the
// resources folder. Exit status: 0 after a normal run, 1 when the game could
// not run (missing content, no display, a failed screenshot, a closed
// window), 2 for a bad command line or script. For developers timing the
// start-up, --frames N prints "first frame presented" when the first frame is
// on screen and ends the desktop run after N frames.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/store.h"

namespace engine::program {

// The game the program runs, as its composition names it.
struct Game {
    // Makes the application, as the platform's start hook does.
    std::function<void()> startHook;
    // Every content file the game names: all must be there before it runs.
    std::vector<std::string> contentFiles;
    // Its store file, for scripted runs, which make their store before the
    // game starts (the desktop asks the application).
    StoreFile storeFile;
};

int runGame(int argc, char** argv, const Game& game);

// The same with the arguments after the program name and explicit streams.
int runGame(const std::vector<std::string>& args, const Game& game, std::ostream& out, std::ostream& err);

}  // namespace engine::program
