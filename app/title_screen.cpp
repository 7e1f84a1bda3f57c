/*
 * Builds the title screen, brings its sprites in with two timers and opens the level select when
 * the play button is tapped. init only places the sprites; load_title and load_btn later give each
 * one a move and, beside it, an endless action. The touch handlers store the point first, and the
 * button is tested where it stands at that moment, even while it is still rising.
 */
#include "app/title_screen.h"

#include "app/level_select.h"
#include "engine/core/action.h"
#include "engine/core/director.h"

namespace app {

engine::Ptr<engine::Scene> HelloWorld::createScene() { return engine::createSceneWith<HelloWorld>(); }

bool HelloWorld::init() {
    if (!Scaled_Layer::init()) return false;
    Take_Visible_Size();
    Bg_Sprite = Add_Image("mainscreen_bg.png", Middle(), 0);
    // Both start out of sight: the title above the top edge, the button below.
    Title_Sprite = Add_Image("mainscreen_title.png", Design_Point(312, 1218), 1);
    Play_Btn = Add_Image("mainscreen_play.png", Design_Point(512, -593), 5);
    setTouchListener(engine::touchHandlers(this, &HelloWorld::onTouchBegan, &HelloWorld::onTouchMoved,
                                           &HelloWorld::onTouchEnded));
    // The title moves from 0.4 s to 1.4 s and the button from 1.2 s to 2.2 s, so the button sets
    // off just before the title lands.
    scheduleOnce(&HelloWorld::load_title, 0.4f);
    scheduleOnce(&HelloWorld::load_btn, 1.2f);
    return true;
}

void HelloWorld::visitFields(engine::FieldVisitor& visitor) const {
    Scaled_Layer::visitFields(visitor);
    visitor("Bg_Sprite", Bg_Sprite);
    visitor("Title_Sprite", Title_Sprite);
    visitor("Play_Btn", Play_Btn);
}

void HelloWorld::load_title(float) {
    using namespace engine::act;
    Title_Sprite->runAction(easeBackInOut(moveTo(1.0f, Design_Point(312, 450))));
    // The angles are absolute, so the title swings between 1 and -1 without drifting, one full
    // swing a second.
    Title_Sprite->runAction(repeatForever(sequence({rotateTo(0.5f, 1), rotateTo(0.5f, -1)})));
}

void HelloWorld::load_btn(float) {
    using namespace engine::act;
    Play_Btn->runAction(easeBackInOut(moveTo(1.0f, Design_Point(512, 175))));
    // Runs beside the move because an endless action never finishes, so nothing could follow it in
    // a sequence. One breath takes 2 s: up to 1.1 and back to the resting scale.
    Play_Btn->runAction(
        repeatForever(sequence({scaleTo(1.0f, 1.1f * Scale_X, 1.1f * Scale_Y), scaleTo(1.0f, Scale_X, Scale_Y)})));
}

bool HelloWorld::onTouchBegan(const engine::Touch& touch) {
    Take_Touch_Pos(touch);
    if (Touched(*Play_Btn)) {
        Play_Effect("Button.mp3");
        Pulse(*Play_Btn, 1.1f, 1.1f);
        // The argument is evaluated first, so a new level select is built at the tap, before the
        // 0.5 s change of scene begins.
        engine::Director::get().replaceScene(Level_Screen::createScene(), 0.5f);
    }
    return true;
}

void HelloWorld::onTouchMoved(const engine::Touch& touch) { Take_Touch_Pos(touch); }

// Leaving the screen is decided when the touch begins; its end only records and logs the point.
void HelloWorld::onTouchEnded(const engine::Touch& touch) {
    Take_Touch_Pos(touch);
    Log_Touch_End(Touch_Pos);
}

}  // namespace app
