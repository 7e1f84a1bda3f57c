// The settings drawer: its toggle, the music switch, home and restart.

#include "app/globals.h"
#include "app/level_scenes.h"
#include "app/level_select.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "level_frame/level_frame.h"

namespace level_frame {

namespace {
// Slides four menu items out from under the settings button and back, enabling them only while the
// drawer is open; Setting_Closed decides which way the next tap goes. The music switch is kept in
// the global app::MUSIC, so it carries over when home or restart replaces the scene.
constexpr float kDrawerSlide = 0.5f;
constexpr float kFade = 0.5f;
}  // namespace

void Level_Frame::settings_Action(engine::Node*) {
    if (Params_.Debug_Log) engine::log("tag=%d", Setting_Closed ? 1 : 0);
    TapSound();
    if (Setting_Closed) {
        Open_Drawer();
    } else {
        Close_Drawer();
    }
}

// The offsets repeat those in Build_Setting_Menu, so change both together. Game_Started is read
// once, as the drawer opens.
void Level_Frame::Open_Drawer() {
    const struct {
        engine::MenuItem* item;
        float dy;
        bool enabled;
    } items[] = {{Drawer_Home_Btn.get(), 100, true},
                 {Drawer_Music_Btn.get(), 0, true},
                 {Drawer_Restart_Btn.get(), -100, true},
                 // Pausing makes sense only once play has begun.
                 {Drawer_Pause_Btn.get(), -200, Game_Started == 1}};
    for (const auto& [item, dy, enabled] : items) {
        item->runAction(engine::act::moveTo(kDrawerSlide, Design_Point(-450, dy)));
        item->setEnabled(enabled);
    }
    // Flips as the slide starts, not when it ends, so a tap during the 0.5 s already counts as a
    // close.
    Setting_Closed = false;
}

// Slides the items under the settings button; they stay disabled there.
void Level_Frame::Close_Drawer() {
    // Disabled before they move, so no tap reaches an item on its way to (-450, 200), the settings
    // button's own place.
    for (auto* item : {Drawer_Home_Btn.get(), Drawer_Music_Btn.get(), Drawer_Restart_Btn.get(), Drawer_Pause_Btn.get()}) {
        item->setEnabled(false);
        item->runAction(engine::act::moveTo(kDrawerSlide, Design_Point(-450, 200)));
    }
    Setting_Closed = true;
}

void Level_Frame::Sound_Method(engine::Node*) {
    TapSound_2();
    auto& audio = engine::audio();
    if (app::MUSIC != 0) {
        Drawer_Music_Btn->setNormalImage("music_off.png");
        audio.pauseMusic();
        audio.setEffectsVolume(0.0f);
        app::MUSIC = 0;
    } else {
        Drawer_Music_Btn->setNormalImage("music_on.png");
        audio.resumeMusic();
        audio.setEffectsVolume(5.0f);  // above the 0-1 range: full volume
        app::MUSIC = 1;
    }
}

void Level_Frame::Home_Method(engine::Node*) {
    TapSound_2();
    engine::Director::get().replaceScene(app::Level_Screen::createScene(), kFade);
}

// Builds a fresh scene for the same level number instead of resetting fields, so score, clock and
// round state start from their initial values.
void Level_Frame::Restart_Method(engine::Node*) {
    TapSound_2();
    engine::Director::get().replaceScene(app::createLevelScene(Params_.Level), kFade);
}

}  // namespace level_frame
