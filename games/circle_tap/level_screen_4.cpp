#include "games/circle_tap/level_screen_4.h"

#include "engine/core/action.h"
#include "engine/core/fields.h"
#include "engine/core/layer.h"
#include "level_frame/rand_range.h"

namespace games {

using level_frame::Rand_Spot;

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 4,
        .Start_Picture = "L4_start.png",
        .Score_Step = 40,
        .Max_Label = "440",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::None,
        .Next_Level = 5,
        .Debug_Log = true,
    };
}

constexpr float kCircle_Interval = 1.0f;
constexpr float kLock_Time = 0.1f;
// Where a circle pops up: x 307..715 and y 192..498 on a 1024 x 768 view.
constexpr level_frame::Spot_Box kCircle_Box{0.3f, 0.7f, 0.25f, 0.65f};
}  // namespace

Level_Screen_4::Level_Screen_4() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_4::createScene() { return engine::createSceneWith<Level_Screen_4>(); }

void Level_Screen_4::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    visitor("Circle_Sprite", Circle_Sprite);
    visitor("Answer_Ready", Answer_Ready);
}

// Scheduled before the frame's clock with the same interval, so each circle
// comes in the frame of a clock tick, ahead of it.
void Level_Screen_4::Start_Game() { schedule(&Level_Screen_4::Show_Symbol_1, kCircle_Interval); }

void Level_Screen_4::Pause_Game() { unschedule(&Level_Screen_4::Show_Symbol_1); }

void Level_Screen_4::Resume_Game() { schedule(&Level_Screen_4::Show_Symbol_1, kCircle_Interval); }

void Level_Screen_4::Stop_Game() { unschedule(&Level_Screen_4::Show_Symbol_1); }

void Level_Screen_4::Show_Symbol_1(float) {
    Result_Badge->setVisible(false);
    // Grows and shrinks away, to an absolute scale: the circle stays round on any screen.
    auto grow_and_shrink = engine::act::sequence({engine::act::scaleTo(0.5f, 1.0f), engine::act::scaleTo(0.5f, 0.0f)});
    Circle_Sprite = Grow_In_At("L4_circle_blue.png", Rand_Spot(kCircle_Box, Visible_Size), grow_and_shrink);
    Answer_Ready = 1;
}

void Level_Screen_4::Play_Touch() {
    if (Answer_Ready != 1) return;
    // The box as the circle stands now, growing or shrinking.
    if (!Touched(*Circle_Sprite)) return;
    // Runs over the grow-and-shrink, which is left to go on.
    Pulse(*Circle_Sprite, 1.1f, 1.1f);
    Circle_Sprite->setTexture("L4_circle_green.png");
    touch_pause1();
    COMPARE_1();
}

void Level_Screen_4::touch_pause1() {
    Lock_Input(kLock_Time);
    Circle_Sprite->runAction(engine::act::fadeOut(0.5f));
    Answer_Ready = 0;
}

void Level_Screen_4::COMPARE_1() {
    Score_Plus();
    Score_Scroll();
}

}  // namespace games
