// The desktop stand-in for the platform's library-load entry: it runs the
// game's start hook and hands control to the engine (a window, or a scripted
// headless run).

#include "app/content_files.h"
#include "engine/core/start_hook.h"
#include "engine/program/command_line.h"

int main(int argc, char** argv) {
    return engine::program::runGame(argc, argv, [] { game_app_init(nullptr); }, app::contentFiles());
}
