#include "games/make_the_sum/level_screen_6.h"

#include "engine/core/action.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/layer.h"
#include "engine/core/log.h"
#include "level_frame/rand_range.h"

namespace games {

using level_frame::Rand_Range;

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 6,
        .Start_Picture = "L6_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 20, .Image = "plus_20.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::B,
        .Next_Level = 7,
        .Debug_Log = true,
    };
}

constexpr float kRound_Delay = 1.0f;  // from the start tap, and from a round's end
constexpr float kNumbers_Delay = 0.5f;
constexpr float kLock_Time = 0.2f;
constexpr float kFade_Time = 0.5f;
constexpr float kClean_Up_Delay = 0.5f;
constexpr float kPulse = 0.9f;

const char* const kBlue = "L6_circle_blue.png";
const char* const kYellow = "L6_circle_yellow.png";
const char* const kGreen = "L6_circle_green.png";
const char* const kRed = "L6_circle_red.png";

// Circle k's design point: a 2 x 2 block below the plus circle.
constexpr engine::Vec2 kCircle_At[Level_Screen_6::kCircles + 1] = {
    {}, {412, 350}, {612, 350}, {412, 200}, {612, 200},
};
}  // namespace

Level_Screen_6::Level_Screen_6() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_6::createScene() { return engine::createSceneWith<Level_Screen_6>(); }

void Level_Screen_6::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    visitor("Target_Sum", Target_Sum);
    // Numbered as the game numbers them; slot 0 is unused.
    visitor("Number_Sprite", Number_Sprite, 1, 1);
    visitor("Target_Sprite", Target_Sprite, 1, 1);
    visitor("Plus_Circle", Plus_Circle);
    visitor("Circle_Sprite", Circle_Sprite, 1, 1);
    visitor("Round_Open", Round_Open);
    visitor("Circle_Selected", Circle_Selected, 1, 1);
    visitor("Circle_Number", Circle_Number, 1, 1);
    visitor("Selected_Value", Selected_Value, 1, 1);
}

void Level_Screen_6::Load_Game() {
    for (int n = 1; n <= kNumbers; ++n) Number_Sprite[n] = Add_Parked(engine::format("L6_Num_%d.png", n), 6);
    for (int n = 1; n <= kNumbers; ++n) Target_Sprite[n] = Add_Parked(engine::format("L6_black_%d.png", n), 6);
    Plus_Circle = Add_Image("L6_circle_plus.png", Design_Point(512, 500), 5);
    // Invisible until the first round grows them in.
    for (int k = 1; k <= kCircles; ++k) {
        Circle_Sprite[k] = Add_Image(kBlue, Design_Point(kCircle_At[k]), 5);
        Circle_Sprite[k]->setScale(0, 0);
    }
}

void Level_Screen_6::Start_Game() { scheduleOnce(&Level_Screen_6::Show_Symbol_1, kRound_Delay); }

// A pending Auto_Rendom or Symbol_Action still runs; no new round starts.
void Level_Screen_6::Stop_Game() { unschedule(&Level_Screen_6::Show_Symbol_1); }

void Level_Screen_6::Show_Symbol_1(float) {
    Result_Badge->setVisible(false);
    for (int k = 1; k <= kCircles; ++k) Circle_Sprite[k]->setTexture(kBlue);
    // They grow in at the first round; later rounds they are at this scale.
    for (int k = 1; k <= kCircles; ++k) {
        Circle_Sprite[k]->setOpacity(255);
        Circle_Sprite[k]->runAction(Grow_To_Full());
    }
    scheduleOnce(&Level_Screen_6::Auto_Rendom, kNumbers_Delay);
}

void Level_Screen_6::Auto_Rendom(float) {
    Round_Open = 1;
    // The target first, then the rotation: the order of the draws.
    const int target = Rand_Range(kLowest_Target, kNumbers + 1);
    Target_Sum = target;
    Unpark(*Target_Sprite[target], Plus_Circle->position());
    const int rotation = Rand_Range(1, kCircles + 1);
    for (int i = 1; i <= kCircles; ++i) Circle_Number[Rotated_Circle(i, rotation)] = Sum_Table[target][i];
    for (int k = 1; k <= kCircles; ++k) Unpark(*Number_Sprite[Circle_Number[k]], Circle_Sprite[k]->position());
    engine::log("-------> %d", target);
    for (int k = 1; k <= kCircles; ++k) engine::log("-------> %d", Circle_Number[k]);
}

void Level_Screen_6::Play_Touch() {
    if (Round_Open != 1) return;
    for (int k = 1; k <= kCircles; ++k) {
        // The box as the circle stands now, pulse included.
        if (!Touched(*Circle_Sprite[k])) continue;
        Toggle(k);
        // A round that this toggle ended has no numbers left: a circle
        // further on would be judged against target 0 and win it.
        if (Round_Open != 1) return;
    }
}

void Level_Screen_6::Toggle(int k) {
    if (Circle_Selected[k] == 0) {
        Circle_Selected[k] = 1;
        Pulse(*Circle_Sprite[k], kPulse, kPulse);
        Circle_Sprite[k]->setTexture(kYellow);
        Selected_Value[k] = Circle_Number[k];
        (this->*RENDOM_COMPARE_Step(k))();
        touch_pause1();
    } else {
        // Not judged: no sound, no lock.
        Circle_Selected[k] = 0;
        Pulse(*Circle_Sprite[k], kPulse, kPulse);
        Selected_Value[k] = 0;
        Circle_Sprite[k]->setTexture(kBlue);
    }
}

void Level_Screen_6::RENDOM_COMPARE_1() { Judge(1); }

void Level_Screen_6::RENDOM_COMPARE_2() { Judge(2); }

void Level_Screen_6::RENDOM_COMPARE_3() { Judge(3); }

void Level_Screen_6::RENDOM_COMPARE_4() { Judge(4); }

Level_Screen_6::Step Level_Screen_6::RENDOM_COMPARE_Step(int k) {
    switch (k) {
        case 1: return &Level_Screen_6::RENDOM_COMPARE_1;
        case 2: return &Level_Screen_6::RENDOM_COMPARE_2;
        case 3: return &Level_Screen_6::RENDOM_COMPARE_3;
        case 4: return &Level_Screen_6::RENDOM_COMPARE_4;
    }
    return nullptr;  // not reached: the circles are 1 to 4
}

// A circle not selected counts 0, so the sums are the new number with one
// or two of the other selected ones: any over the target loses, three
// numbers before pairs; otherwise a pair equal to it wins.
void Level_Screen_6::Judge(int k) {
    int others[kCircles - 1] = {};
    int count = 0;
    for (int j = 1; j <= kCircles; ++j) {
        if (j != k) others[count++] = Selected_Value[j];
    }
    const int mine = Selected_Value[k];
    const int triples[] = {mine + others[0] + others[1], mine + others[0] + others[2], mine + others[1] + others[2]};
    const int pairs[] = {mine + others[0], mine + others[1], mine + others[2]};
    for (const int sum : triples) {
        if (sum > Target_Sum) {
            WRONG();
            return;
        }
    }
    for (const int sum : pairs) {
        if (sum > Target_Sum) {
            WRONG();
            return;
        }
    }
    for (const int sum : pairs) {
        if (sum == Target_Sum) {
            RIGHT();
            return;
        }
    }
}

void Level_Screen_6::touch_pause1() { Lock_Input(kLock_Time); }

void Level_Screen_6::WRONG() {
    Round_Open = 0;
    Target_Sum = 0;
    Clear_Selection();
    End_Round(kRed);
}

void Level_Screen_6::RIGHT() {
    Round_Open = 0;
    Target_Sum = 0;
    Score_Plus();
    Score_Scroll();
    Clear_Selection();
    End_Round(kGreen);
}

void Level_Screen_6::Clear_Selection() {
    for (int k = 1; k <= kCircles; ++k) {
        Circle_Selected[k] = 0;
        Circle_Number[k] = 0;
        Selected_Value[k] = 0;
    }
}

// The fades of both ends, then the clean-up and the next round on time.
void Level_Screen_6::End_Round(const char* circle_image) {
    for (int n = 1; n <= kNumbers; ++n) {
        Number_Sprite[n]->runAction(engine::act::fadeOut(kFade_Time));
        Target_Sprite[n]->runAction(engine::act::fadeOut(kFade_Time));
    }
    for (int k = 1; k <= kCircles; ++k) Circle_Sprite[k]->setTexture(circle_image);
    for (int k = 1; k <= kCircles; ++k) Circle_Sprite[k]->runAction(engine::act::fadeOut(kFade_Time));
    scheduleOnce(&Level_Screen_6::Symbol_Action, kClean_Up_Delay);
    scheduleOnce(&Level_Screen_6::Show_Symbol_1, kRound_Delay);
}

// The circles stay, transparent until the next round start.
void Level_Screen_6::Symbol_Action(float) {
    for (int n = 1; n <= kNumbers; ++n) {
        Park(*Number_Sprite[n]);
        Park(*Target_Sprite[n]);
    }
}

}  // namespace games
