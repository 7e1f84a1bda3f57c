#include "engine/core/start_hook.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

void game_app_init(void*) {
    // Each run starts from the globals of a fresh process, also when one
    // process launches the game more than once (tests, scripted runs).
    app::resetGlobals();
    engine::logLine("main", __func__);
    // The engine owns the one application; the game keeps no reference.
    engine::Application::create<app::GameApp>();
}
