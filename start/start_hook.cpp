// The start hook, where the game is composed: the one place that names both
// the app shell and the eight games. It hands the shell the levels' scene
// factories, then creates GameApp, which runs the title at launch.

#include "engine/core/start_hook.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "app/level_scenes.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "games/caption_match/level_screen_8.h"
#include "games/circle_tap/level_screen_4.h"
#include "games/make_the_sum/level_screen_6.h"
#include "games/moving_arrows/level_screen_3.h"
#include "games/same_or_different/level_screen_2.h"
#include "games/shape_sorter/level_screen_7.h"
#include "games/smallest_first/level_screen_5.h"
#include "games/tile_recall/level_screen_1.h"

namespace {

constexpr app::Level_Scene_Table kLevelScenes = {
    &games::Level_Screen_1::createScene, &games::Level_Screen_2::createScene, &games::Level_Screen_3::createScene,
    &games::Level_Screen_4::createScene, &games::Level_Screen_5::createScene, &games::Level_Screen_6::createScene,
    &games::Level_Screen_7::createScene, &games::Level_Screen_8::createScene};

}  // namespace

void game_app_init(void*) {
    // Each run starts from the globals of a fresh process, also when one
    // process launches the game more than once (tests, scripted runs).
    app::resetGlobals();
    engine::logLine("main", __func__);
    app::setLevelScenes(kLevelScenes);
    // The engine owns the one application; the game keeps no reference.
    engine::Application::create<app::GameApp>();
}
