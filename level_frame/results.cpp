// Time up and the results panel, which unlocks the next level.

#include "app/globals.h"
#include "engine/core/action.h"
#include "engine/core/format.h"
#include "engine/core/services.h"
#include "level_frame/level_frame.h"

namespace level_frame {

namespace {
engine::IntervalPtr Slide_In(engine::Vec2 to) {
    return engine::act::easeBackInOut(engine::act::moveTo(1.0f, to));
}
engine::IntervalPtr Pop_In() { return engine::act::easeBounceOut(engine::act::scaleTo(0.3f, 1.0f)); }
}  // namespace

void Level_Frame::GameOver(float) {
    app::Play_Effect("Complete.mp3");
    for (auto* item : {Setting_Btn.get(), Drawer_Home_Btn.get(), Drawer_Music_Btn.get(), Drawer_Restart_Btn.get(),
                       Drawer_Pause_Btn.get()})
        item->setEnabled(false);
    Stop_Game();
    unschedule(&Level_Frame::hurry_Anim_1);
    unschedule(&Level_Frame::hurry_Anim_2);
    Result_Badge->setVisible(false);
    Popup_Panel->runAction(engine::act::scaleTo(0.5f, Scale_X, Scale_Y));
    Times_Up->runAction(engine::act::fadeIn(0.5f));
    Play_State = kPaused_Or_Over;
    scheduleOnce(&Level_Frame::Level_Complete, 2.0f);
}

void Level_Frame::Level_Complete(float) {
    Unlock_Next_Level();
    Complete_BG->runAction(engine::act::fadeIn(1.0f));
    Complete_Panel->runAction(Slide_In(Design_Point(512, 350)));
    const engine::Vec2 places[] = {{}, {377, 414}, {514, 427}, {652, 415}};
    for (int k = 1; k <= kStars; ++k) Big_Star[k]->runAction(Slide_In(Design_Point(places[k])));
    Final_Score_Label->runAction(Slide_In(Design_Point(585, 295)));
    Max_Score_Label->runAction(Slide_In(Design_Point(585, 255)));
    Final_Score_Label->setString(engine::format("%d", Score));
    scheduleOnce(&Level_Frame::Star_Effect_1, 1.0f);
}

// Whatever the score. The flag is set first, so a store that fails to flush
// (it logs the failure) still leaves the level open until the app ends.
void Level_Frame::Unlock_Next_Level() {
    const int next = Params_.Next_Level;
    if (next == 0) return;
    app::unlockFlag(next) = 1;
    auto& store = engine::store();
    store.setInteger(app::unlockKey(next), 1);
    store.flush();
}

void Level_Frame::Star_Effect_1(float) { Star_Effect(1); }
void Level_Frame::Star_Effect_2(float) { Star_Effect(2); }
void Level_Frame::Star_Effect_3(float) { Star_Effect(3); }

// Pops star k if it was earned and hands over to the next star; the last
// star, or the first not earned, ends the stars and brings the buttons.
void Level_Frame::Star_Effect(int k) {
    if (Star_Earned[k] == 1) {
        Big_Star[k]->runAction(Pop_In());
        scheduleOnce(k < kStars ? Star_Effect_Step(k + 1) : &Level_Frame::BTN_Effect, 0.3f);
    } else {
        scheduleOnce(&Level_Frame::BTN_Effect, 0.3f);
    }
}

Level_Frame::Timer_Step Level_Frame::Star_Effect_Step(int k) {
    switch (k) {
        case 1: return &Level_Frame::Star_Effect_1;
        case 2: return &Level_Frame::Star_Effect_2;
        case 3: return &Level_Frame::Star_Effect_3;
    }
    return nullptr;  // not reached: the stars are 1 to 3
}

void Level_Frame::BTN_Effect(float) {
    Complete_Home_Btn->runAction(Pop_In());
    Complete_Restart_Btn->runAction(Pop_In());
    Complete_Home_Btn->setEnabled(true);
    Complete_Restart_Btn->setEnabled(true);
}

}  // namespace level_frame
