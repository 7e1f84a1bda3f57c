// The 60-second clock, the hurry blink of its last 15 seconds, and pause and
// resume.

#include "engine/core/action.h"
#include "engine/core/format.h"
#include "level_frame/level_frame.h"

namespace level_frame {

// Counts Time_Left down once a second and drives what hangs on it: the label, the hurry blink from
// 00:15 and GameOver at 00:00. The blink is two one-shot steps that schedule each other, so
// stopping it means unscheduling both. Pausing stops the clock and blink and marks Play_State;
// resuming restarts them, with Hurry_Flag telling whether a blink was due.
void Level_Frame::Timer(float) {
    --Time_Left;
    Time_Sec = Time_Left % 60;
    Time_Min = (Time_Left / 60) % 60;
    Time_Label->setString(engine::format("%02d:%02d", Time_Min, Time_Sec));
    if (Time_Min == 0 && Time_Sec == 0) {
        unschedule(&Level_Frame::Timer);
        scheduleOnce(&Level_Frame::GameOver, 0);
    } else if (Time_Min == 0 && Time_Sec == 15) {
        Hurry_Flag = 1;
        scheduleOnce(&Level_Frame::hurry_Anim_1, 0);
    }
}

// Lit half of the blink: 0.3 s on, then 0.2 s off in hurry_Anim_2, a cycle of 0.5 s that repeats
// until unscheduled.
void Level_Frame::hurry_Anim_1(float) {
    Time_Frame->setTexture("Rectangle_02.png");
    Result_Badge->setTexture("Hurry.png");
    Result_Badge->setVisible(true);
    scheduleOnce(&Level_Frame::hurry_Anim_2, 0.3f);
}

void Level_Frame::hurry_Anim_2(float) {
    Time_Frame->setTexture("Rectangle_03.png");
    Result_Badge->setVisible(false);
    scheduleOnce(&Level_Frame::hurry_Anim_1, 0.2f);
}

void Level_Frame::Pause_Method(engine::Node*) {
    // Between the last tick and time up the level is already over: a pause
    // here would leave a resume button that restarts the clock past 00:00.
    if (Time_Left == 0) return;
    TapSound_2();
    Pause_Game();
    unschedule(&Level_Frame::Timer);
    unschedule(&Level_Frame::hurry_Anim_1);
    unschedule(&Level_Frame::hurry_Anim_2);
    Result_Badge->setVisible(false);
    Resume_Btn->setPosition(Design_Point(512, 250));
    Popup_Panel->runAction(engine::act::scaleTo(0.5f, Scale_X, Scale_Y));
    Pause_Text->runAction(engine::act::fadeIn(0.5f));
    Resume_Btn->runAction(engine::act::fadeIn(0.5f));
    Play_State = kPaused_Or_Over;
}

void Level_Frame::Pause_Play_M() {
    // Must come before Resume_Game: a game that runs its own input, such as level 1, refuses to
    // change Play_State while it still reads paused.
    if (!Params_.Auto_Input) Play_State = kInput_Closed;
    Resume_Btn->setPosition(Design_Point(kResume_Off_Board));
    Popup_Panel->runAction(engine::act::scaleTo(0.5f, Scale_X, 0));
    Resume_Btn->runAction(engine::act::fadeOut(0.5f));
    Pause_Text->runAction(engine::act::fadeOut(0.5f));
    Resume_Game();
    schedule(&Level_Frame::Timer, 1.0f);
    if (Hurry_Flag == 1) scheduleOnce(&Level_Frame::hurry_Anim_1, 0);
    // Input reopens only as the 0.5 s fold of the board ends; until then Play_State stays paused.
    if (Params_.Auto_Input) scheduleOnce(&Level_Frame::Pause_M1, 0.5f);
}

void Level_Frame::Pause_M1(float) { Play_State = kInput_Open; }

}  // namespace level_frame
