/*
 * Carries the game from launch to its first scene, then through each move to the background and
 * back. Launch depends on its order: the view exists before the design resolution is set on it,
 * and the unlock flags are loaded before the first scene is built. The sound switch decides at
 * each step whether audio is touched at all.
 */
#include "app/game_app.h"

#include "app/globals.h"
#include "app/scaled_layer.h"
#include "app/store_file.h"
#include "app/title_screen.h"
#include "engine/core/director.h"
#include "engine/core/fields.h"
#include "engine/core/services.h"
#include "engine/core/view.h"

namespace app {

void GameApp::initSurfaceAttributes() {
    engine::View::setSurfaceAttributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApp::onLaunch() {
    engine::Director& director = engine::Director::get();
    // On Android the platform has made the view already.
    if (director.view() == nullptr) director.setView(engine::View::create("My Game"));
    director.setShowStats(false);
    director.setFrameInterval(1.0f / 60.0f);
    director.view()->setDesignResolution(kDesignSize, engine::ResolutionPolicy::FixedHeight);
    // Copies the stored number as it is, so a level opens only when the store holds exactly 1. The
    // loop starts at 2 because level 1 has no flag.
    for (int level = 2; level <= 8; ++level) unlockFlag(level) = engine::store().getInteger(unlockKey(level));
    if (MUSIC == 1) {
        engine::audio().playMusic("BG.mp3", true);
        engine::audio().setMusicVolume(0.123f);
    }
    director.runFirstScene(HelloWorld::createScene());
    return true;
}

void GameApp::onEnterBackground() {
    engine::Director::get().stopFrameLoop();
    if (MUSIC == 1) {
        engine::audio().pauseMusic();
        engine::audio().pauseAllEffects();
    }
}

void GameApp::onEnterForeground() {
    engine::Director::get().startFrameLoop();
    if (MUSIC == 1) {
        engine::audio().resumeMusic();
        engine::audio().resumeAllEffects();
    }
}

engine::StoreFile GameApp::storeFile() const { return kStoreFile; }

// Reports the values in memory, which can differ from those in the store.
void GameApp::visitGlobals(engine::FieldVisitor& visitor) const {
    visitor("MUSIC", MUSIC);
    visitor("LEVEL_UNLOCK_2", LEVEL_UNLOCK_2);
    visitor("LEVEL_UNLOCK_3", LEVEL_UNLOCK_3);
    visitor("LEVEL_UNLOCK_4", LEVEL_UNLOCK_4);
    visitor("LEVEL_UNLOCK_5", LEVEL_UNLOCK_5);
    visitor("LEVEL_UNLOCK_6", LEVEL_UNLOCK_6);
    visitor("LEVEL_UNLOCK_7", LEVEL_UNLOCK_7);
    visitor("LEVEL_UNLOCK_8", LEVEL_UNLOCK_8);
}

}  // namespace app
