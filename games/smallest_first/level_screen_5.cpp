#include "games/smallest_first/level_screen_5.h"

#include "app/ad_unit.h"
#include "engine/core/action.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/layer.h"
#include "level_frame/rand_range.h"

namespace games {

using level_frame::Rand_Range;
using level_frame::Rand_Spot;

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 5,
        .Start_Picture = "L5_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 20, .Image = "plus_20.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = app::adUnitId(),
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::B,
        .Next_Level = 6,
        .Debug_Log = true,
    };
}

constexpr float kRound_Delay = 1.0f;  // from the start tap, and from a win
constexpr float kNumber_Delay[Level_Screen_5::kCircles + 1] = {0, 0.5f, 0.6f, 0.7f, 0.8f};
constexpr float kLock_Time = 0.1f;
constexpr float kFade_Time = 0.5f;
constexpr float kClean_Up_Delay = 0.5f;

const char* const kBlue = "L5_circle_blue.png";
const char* const kGreen = "L5_circle_green.png";
const char* const kRed = "L5_circle_red.png";
}  // namespace

Level_Screen_5::Level_Screen_5() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_5::createScene() { return engine::createSceneWith<Level_Screen_5>(); }

void Level_Screen_5::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    // Numbered as the game numbers circles and numbers; slot 0 is unused.
    visitor("Circle_Number", Circle_Number, 1, 1);
    visitor("Number_Sprite", Number_Sprite, 1, 1);
    visitor("Circle_Sprite", Circle_Sprite, 1, 1);
    visitor("Round_Open", Round_Open);
    visitor("Circle_Done", Circle_Done, 1, 1);
}

void Level_Screen_5::Load_Game() {
    for (int n = 1; n <= kNumbers; ++n) {
        Number_Sprite[n] = Add_Parked(engine::format("L5_Num_%d.png", n), 6);
    }
}

void Level_Screen_5::Start_Game() { scheduleOnce(&Level_Screen_5::Show_Symbol_1, kRound_Delay); }

// Number draws and a clean-up already pending still run; the circles on
// screen stay.
void Level_Screen_5::Stop_Game() { unschedule(&Level_Screen_5::Show_Symbol_1); }

void Level_Screen_5::Show_Symbol_1(float) {
    Result_Badge->setVisible(false);
    for (int k = 1; k <= kCircles; ++k) {
        Circle_Sprite[k] = Grow_In_At(kBlue, Rand_Spot(Circle_Box[k], Visible_Size), Grow_To_Full());
    }
    Round_Open = 1;
    scheduleOnce(&Level_Screen_5::Auto_Rendom_1, kNumber_Delay[1]);
    scheduleOnce(&Level_Screen_5::Auto_Rendom_2, kNumber_Delay[2]);
    scheduleOnce(&Level_Screen_5::Auto_Rendom_3, kNumber_Delay[3]);
    scheduleOnce(&Level_Screen_5::Auto_Rendom_4, kNumber_Delay[4]);
}

// Circle 1 has no earlier circle to clash with.
void Level_Screen_5::Auto_Rendom_1(float) { Draw_Number(1); }

void Level_Screen_5::Auto_Rendom_2(float) { Auto_Rendom(2); }

void Level_Screen_5::Auto_Rendom_3(float) { Auto_Rendom(3); }

void Level_Screen_5::Auto_Rendom_4(float) { Auto_Rendom(4); }

// A redraw goes through a second 0-s hop, so a clash costs two frames.
void Level_Screen_5::Repeat_Rendom_2(float) { scheduleOnce(&Level_Screen_5::Auto_Rendom_2, 0); }

void Level_Screen_5::Repeat_Rendom_3(float) { scheduleOnce(&Level_Screen_5::Auto_Rendom_3, 0); }

void Level_Screen_5::Repeat_Rendom_4(float) { scheduleOnce(&Level_Screen_5::Auto_Rendom_4, 0); }

void Level_Screen_5::Auto_Rendom(int k) {
    if (!Draw_Number(k)) scheduleOnce(Repeat_Rendom_Step(k), 0);
}

bool Level_Screen_5::Draw_Number(int k) {
    const int n = Rand_Range(1, kNumbers + 1);
    // Taken at once: until the redraw a clashing number is judged like any.
    Circle_Number[k] = n;
    for (int j = 1; j < k; ++j) {
        if (Circle_Number[j] == n) return false;
    }
    Unpark(*Number_Sprite[n], Circle_Sprite[k]->position());
    return true;
}

Level_Screen_5::Timer_Step Level_Screen_5::Repeat_Rendom_Step(int k) {
    switch (k) {
        case 2: return &Level_Screen_5::Repeat_Rendom_2;
        case 3: return &Level_Screen_5::Repeat_Rendom_3;
        case 4: return &Level_Screen_5::Repeat_Rendom_4;
    }
    return nullptr;  // not reached: circle 1 never clashes
}

void Level_Screen_5::Play_Touch() {
    // Read once: a tap that wins the round still tests the circles after it.
    if (Round_Open != 1) return;
    for (int k = 1; k <= kCircles; ++k) Test_Circle(k);
}

void Level_Screen_5::Test_Circle(int k) {
    // The box as the circle stands now: it grows over its first 0.5 s.
    if (!Touched(*Circle_Sprite[k])) return;
    Pulse(*Circle_Sprite[k], 1.1f, 1.1f);
    if (Circle_Number[k] == Done_Number) return;
    (this->*RENDOM_COMPARE_Step(k))();
    touch_pause1();
    COMPARE_1();
}

void Level_Screen_5::RENDOM_COMPARE_1() { Judge(1); }

void Level_Screen_5::RENDOM_COMPARE_2() { Judge(2); }

void Level_Screen_5::RENDOM_COMPARE_3() { Judge(3); }

void Level_Screen_5::RENDOM_COMPARE_4() { Judge(4); }

Level_Screen_5::Step Level_Screen_5::RENDOM_COMPARE_Step(int k) {
    switch (k) {
        case 1: return &Level_Screen_5::RENDOM_COMPARE_1;
        case 2: return &Level_Screen_5::RENDOM_COMPARE_2;
        case 3: return &Level_Screen_5::RENDOM_COMPARE_3;
        case 4: return &Level_Screen_5::RENDOM_COMPARE_4;
    }
    return nullptr;  // not reached: the circles are 1 to 4
}

// Right when below each of the other three: a done circle holds Done_Number,
// one whose number has not come yet holds 0.
void Level_Screen_5::Judge(int k) {
    for (int j = 1; j <= kCircles; ++j) {
        if (j != k && Circle_Number[k] >= Circle_Number[j]) {
            Circle_Sprite[k]->setTexture(kRed);
            return;
        }
    }
    Circle_Sprite[k]->setTexture(kGreen);
    Circle_Number[k] = Done_Number;
    Circle_Done[k] = 1;
}

void Level_Screen_5::touch_pause1() { Lock_Input(kLock_Time); }

void Level_Screen_5::COMPARE_1() {
    for (int k = 1; k <= kCircles; ++k) {
        if (Circle_Done[k] != 1) return;
    }
    Round_Open = 0;
    Score_Plus();
    Score_Scroll();
    for (int k = 1; k <= kCircles; ++k) {
        Circle_Done[k] = 0;
        Circle_Number[k] = 0;
    }
    for (int n = 1; n <= kNumbers; ++n) Number_Sprite[n]->runAction(engine::act::fadeOut(kFade_Time));
    for (int k = 1; k <= kCircles; ++k) Circle_Sprite[k]->runAction(engine::act::fadeOut(kFade_Time));
    scheduleOnce(&Level_Screen_5::Symbol_Action, kClean_Up_Delay);
    scheduleOnce(&Level_Screen_5::Show_Symbol_1, kRound_Delay);
}

// The next round starts only after this, so the circles here are those of
// the round just won.
void Level_Screen_5::Symbol_Action(float) {
    for (int n = 1; n <= kNumbers; ++n) Park(*Number_Sprite[n]);
    for (int k = 1; k <= kCircles; ++k) Circle_Sprite[k]->runAction(engine::act::removeSelf());
}

}  // namespace games
