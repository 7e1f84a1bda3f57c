// The frame's touch handling, the start tap, the delayed input opening, the
// click sounds and the input lock.

#include "engine/core/action.h"
#include "level_frame/level_frame.h"

namespace level_frame {

// Touch_Pos is taken first because the hit tests and the game hooks work from it. The tap that
// starts the game does not itself count as play: Start_Play leaves Play_State at kStart_Popup, or
// sets kInput_Closed without Auto_Input.
bool Level_Frame::onTouchBegan(const engine::Touch& touch) {
    Take_Touch_Pos(touch);
    if (!Setting_Closed) Close_Drawer();
    // The state alone does not mean a pause, as time up sets it too; the button's off-board
    // resting place makes the hit test miss then.
    if (Play_State == kPaused_Or_Over && Touched(*Resume_Btn)) {
        Pulse(*Resume_Btn, 1.1f, 1.1f);
        TapSound();
        Pause_Play_M();
    }
    // With Auto_Input this state lasts until Start_Tch, so the fading button can still be hit.
    if (Play_State == kStart_Popup && Touched(*Start_Btn)) {
        Pulse(*Start_Btn, 1.1f, 1.1f);
        TapSound();
        // A second run would fold and start the game again over the first.
        if (!Start_Done) Start_Play();
    }
    if (Play_State == kInput_Open) Play_Touch();
    return true;
}

void Level_Frame::onTouchMoved(const engine::Touch& touch) {
    Take_Touch_Pos(touch);
    if (Play_State == kInput_Open) Play_Move();
}

void Level_Frame::onTouchEnded(const engine::Touch& touch) {
    Take_Touch_Pos(touch);
    if (Play_State == kInput_Open) Play_Release();
    if (Params_.Debug_Log) app::Log_Touch_End(Touch_Pos);
}

void Level_Frame::Start_Play() {
    Start_Done = true;
    if (!Params_.Auto_Input) {
        Play_State = kInput_Closed;
        Game_Started = 1;
    }
    // Only the height folds to 0; GameOver unfolds the same panel to Scale_Y.
    Popup_Panel->runAction(engine::act::scaleTo(0.5f, Scale_X, 0));
    Start_Title->runAction(engine::act::fadeOut(0.5f));
    Start_Btn->runAction(engine::act::fadeOut(0.5f));
    Start_Game();
    if (Params_.Clock_At_Start) Start_Clock();
}

void Level_Frame::Start_Clock() {
    schedule(&Level_Frame::Timer, 1.0f);
    // Counted from this call, so a game that starts the clock later also opens input later.
    if (Params_.Auto_Input) scheduleOnce(&Level_Frame::Start_Tch, 1.5f);
}

void Level_Frame::Start_Tch(float) {
    Play_State = kInput_Open;
    Game_Started = 1;
}

void Level_Frame::TapSound() { app::Play_Effect("Button.mp3"); }

void Level_Frame::TapSound_2() { app::Play_Effect("Popup_Button.mp3"); }

void Level_Frame::Lock_Input(float seconds) {
    // Only touches stop; timers go on, which lets touch_resume1 end the lock.
    pauseTouchListeners();
    TapSound();
    scheduleOnce(&Level_Frame::touch_resume1, seconds);
}

void Level_Frame::touch_resume1(float) { resumeTouchListeners(); }

}  // namespace level_frame
