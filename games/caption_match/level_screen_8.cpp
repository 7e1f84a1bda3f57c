#include "games/caption_match/level_screen_8.h"

#include "app/scaled_layer.h"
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
        .Level = 8,
        .Start_Picture = "L8_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::B,
        .Next_Level = 0,
        .Debug_Log = true,
    };
}

constexpr float kRound_Delay = 1.0f;  // from the start tap, and from a decided round
constexpr float kPicture_Delay[Level_Screen_8::kCircles + 1] = {0, 0.5f, 0.6f, 0.7f};
constexpr float kLock_Time = 0.1f;
constexpr float kFade_Time = 0.5f;
constexpr float kClean_Up_Delay = 0.5f;

const char* const kPicture[Level_Screen_8::kPictures + 1] = {
    nullptr, "L8_circle_01.png", "L8_circle_02.png", "L8_circle_03.png", "L8_circle_04.png", "L8_circle_05.png",
};
const char* const kRight_Sign = "L8_Right.png";
const char* const kWrong_Sign = "L8_Wrong.png";

}  // namespace

Level_Screen_8::Level_Screen_8() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_8::createScene() { return engine::createSceneWith<Level_Screen_8>(); }

void Level_Screen_8::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    // Numbered as the game numbers circles and captions; slot 0 is unused.
    visitor("Circle_Pick", Circle_Pick, 1, 1);
    for (int set = A; set <= C; ++set) {
        const std::string name = engine::format("Caption_Sprite[%d]", set);
        for (int n = 1; n <= kPictures; ++n) visitor.node(name, n, Caption_Sprite[set][n].get());
    }
    visitor("Circle_Sprite", Circle_Sprite, 1, 1);
    visitor("Right_Sign", Right_Sign, 1, 1);
    visitor("Round_Open", Round_Open);
    visitor("Circle_Tapped", Circle_Tapped, 1, 1);
    visitor("Circle_Right", Circle_Right, 1, 1);
}

// One set of the five captions per circle, so two circles with the same
// picture each show a caption node of their own.
void Level_Screen_8::Load_Game() {
    for (int set = A; set <= C; ++set) {
        for (int n = 1; n <= kPictures; ++n) {
            Caption_Sprite[set][n] = Add_Parked(engine::format("L8_text_0%d.png", n), 6);
        }
    }
}

void Level_Screen_8::Start_Game() { scheduleOnce(&Level_Screen_8::Show_Symbol_1, kRound_Delay); }

// No new round after time up; picture steps and a clean-up already pending
// still run, and the circles of an open round stay on the board.
void Level_Screen_8::Stop_Game() { unschedule(&Level_Screen_8::Show_Symbol_1); }

void Level_Screen_8::Show_Symbol_1(float) {
    Result_Badge->setVisible(false);
    // The places P1 to P3, then the arrangement: the order of the draws.
    engine::Vec2 place[kPlaces + 1];
    for (int p = 1; p <= kPlaces; ++p) place[p] = Rand_Spot(Circle_Box[p], Visible_Size);
    const int v = Rand_Range(1, kArrangements + 1);
    engine::Vec2 circle_place[kCircles + 1];
    for (int p = 1; p <= kPlaces; ++p) circle_place[Circle_Arrangement[v][p]] = place[p];
    for (int k = A; k <= C; ++k) Circle_Sprite[k] = Grow_In_At(kPicture[1], circle_place[k], Grow_To_Full());
    Round_Open = 1;
    scheduleOnce(&Level_Screen_8::Auto_Rendom_1, kPicture_Delay[A]);
    scheduleOnce(&Level_Screen_8::Auto_Rendom_2, kPicture_Delay[B]);
    scheduleOnce(&Level_Screen_8::Auto_Rendom_3, kPicture_Delay[C]);
}

void Level_Screen_8::Auto_Rendom_1(float) { Show_Picture(A); }

void Level_Screen_8::Auto_Rendom_2(float) { Show_Picture(B); }

void Level_Screen_8::Auto_Rendom_3(float) { Show_Picture(C); }

void Level_Screen_8::Show_Picture(int k) {
    Circle_Pick[k] = 0;
    const int n = Rand_Range(1, kPictures + 1);
    Circle_Pick[k] = n;
    // A round decided within 0.2 s of its circles appearing is cleaned up
    // before its last pictures come. Their draws are still taken, so every
    // later round draws what it would have; but their circles have left the
    // board, and a caption moved there would be left alone on it.
    if (Circle_Sprite[k]->parent() != this) return;
    Circle_Sprite[k]->setTexture(kPicture[n]);
    const int m = k == C ? Caption_Swap[n] : n;
    Unpark(*Caption_Sprite[k][m], Circle_Sprite[k]->position());
}

void Level_Screen_8::Play_Touch() {
    // Read once: a tap that decides the round still runs the tests after it.
    if (Round_Open != 1) return;
    Test_Right_Circle(A);
    Test_Right_Circle(B);
    Test_Odd_Circle();
}

void Level_Screen_8::Test_Right_Circle(int k) {
    // The box as the circle stands now: it grows over its first 0.5 s.
    if (Circle_Tapped[k] != 0 || !Touched(*Circle_Sprite[k])) return;
    Pulse(*Circle_Sprite[k], 1.1f, 1.1f);
    Circle_Tapped[k] = 1;
    // Fully visible until the round ends.
    Right_Sign[k] = Add_Image(kRight_Sign, Touch_Pos, 10);
    touch_pause1();
    Circle_Right[k] = 1;
    if (Circle_Right[A] == 1 && Circle_Right[B] == 1) COMPARE_1();
}

void Level_Screen_8::Test_Odd_Circle() {
    if (Circle_Tapped[C] != 0 || !Touched(*Circle_Sprite[C])) return;
    Pulse(*Circle_Sprite[C], 1.1f, 1.1f);
    Circle_Tapped[C] = 1;
    touch_pause1();
    COMPARE_2();
}

void Level_Screen_8::touch_pause1() { Lock_Input(kLock_Time); }

void Level_Screen_8::COMPARE_1() {
    Round_Open = 0;
    Score_Plus();
    Score_Scroll();
    Clear_Round();
    Fade_Captions_And_Circles();
    Right_Sign[A]->runAction(engine::act::fadeOut(kFade_Time));
    Right_Sign[B]->runAction(engine::act::fadeOut(kFade_Time));
    scheduleOnce(&Level_Screen_8::Symbol_Action, kClean_Up_Delay);
    scheduleOnce(&Level_Screen_8::Show_Symbol_1, kRound_Delay);
}

void Level_Screen_8::COMPARE_2() {
    // At most one matching circle can have been tapped before the odd one.
    if (Circle_Right[A] == 1) {
        Right_Sign[A]->runAction(engine::act::fadeOut(kFade_Time));
    } else if (Circle_Right[B] == 1) {
        Right_Sign[B]->runAction(engine::act::fadeOut(kFade_Time));
    }
    Round_Open = 0;
    Clear_Round();
    Fade_Captions_And_Circles();
    app::Play_Effect("no_no_no.mp3");
    Float_Up_From_Touch(engine::Sprite::create(kWrong_Sign));
    scheduleOnce(&Level_Screen_8::Symbol_Action, kClean_Up_Delay);
    scheduleOnce(&Level_Screen_8::Show_Symbol_1, kRound_Delay);
}

void Level_Screen_8::Clear_Round() {
    for (int k = A; k <= C; ++k) {
        Circle_Tapped[k] = 0;
        Circle_Pick[k] = 0;
    }
    Circle_Right[A] = 0;
    Circle_Right[B] = 0;
}

void Level_Screen_8::Fade_Captions_And_Circles() {
    for (int n = 1; n <= kPictures; ++n) {
        for (int set = A; set <= C; ++set) Caption_Sprite[set][n]->runAction(engine::act::fadeOut(kFade_Time));
    }
    for (int k = A; k <= C; ++k) Circle_Sprite[k]->runAction(engine::act::fadeOut(kFade_Time));
}

// Runs when the fades above have just ended: the captions go back to their
// park fully visible for the next round, and the circles leave.
void Level_Screen_8::Symbol_Action(float) {
    for (int n = 1; n <= kPictures; ++n) {
        for (int set = A; set <= C; ++set) Park(*Caption_Sprite[set][n]);
    }
    for (int k = A; k <= C; ++k) Circle_Sprite[k]->runAction(engine::act::removeSelf());
}

}  // namespace games
