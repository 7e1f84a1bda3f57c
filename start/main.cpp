// The desktop program, composed: the engine's command line (a window, or a
// scripted run in the window or headless) with this game's start hook,
// content list and store file. It stands in for the platform's library-load
// entry.

#include "app/content_files.h"
#include "app/store_file.h"
#include "engine/core/start_hook.h"
#include "engine/program/command_line.h"

int main(int argc, char** argv) {
    const engine::program::Game game{
        .startHook = [] { game_app_init(nullptr); },
        .contentFiles = app::contentFiles(),
        .storeFile = app::kStoreFile,
    };
    return engine::program::runGame(argc, argv, game);
}
