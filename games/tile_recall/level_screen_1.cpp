#include "games/tile_recall/level_screen_1.h"

#include <array>
#include <cstddef>

#include "app/scaled_layer.h"
#include "engine/core/fields.h"
#include "engine/core/label.h"
#include "engine/core/layer.h"
#include "level_frame/rand_range.h"

namespace games {

using level_frame::Rand_Range;

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 1,
        .Start_Picture = "L1_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 0, .Image = "", .Path = level_frame::Reward_Path::Own},
        .Auto_Input = false,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = false,
        .Load_Game_Point = level_frame::Load_Point::A,
        .Next_Level = 2,
        .Debug_Log = true,
    };
}

constexpr float kFirst_Pattern_Delay = 1.0f;  // after the start tap and after a resume
constexpr float kShow_Time = 0.3f;
constexpr float kLock_Time = 0.2f;
constexpr float kClose_Time = 0.5f;  // from the deciding tap to `next_num`
constexpr float kNext_Pattern_Delay = 0.5f;
constexpr float kPulse_Factor = 0.9f;

// Design points of tiles 1 to 9; the bottom row sits 178 below the middle one.
constexpr engine::Vec2 kTile_Point[10] = {
    {},
    {332, 528}, {512, 528}, {692, 528},
    {332, 348}, {512, 348}, {692, 348},
    {332, 170}, {512, 170}, {692, 170},
};

const char* const kBlue = "L1_blue.png";
const char* const kYellow = "L1_yellow.png";
const char* const kWrong = "L1_wrong.png";

using Pattern = std::array<int, 3>;

// Pattern d (1 to 84) is the d-th three-tile set of {1, ..., 9} in
// lexicographic order, so 1 = {1, 2, 3} and 84 = {7, 8, 9}; slot 0 is unused.
constexpr std::array<Pattern, 85> Make_Patterns() {
    std::array<Pattern, 85> patterns{};
    int d = 0;
    for (int a = 1; a <= 7; ++a) {
        for (int b = a + 1; b <= 8; ++b) {
            for (int c = b + 1; c <= 9; ++c) patterns[static_cast<std::size_t>(++d)] = {a, b, c};
        }
    }
    return patterns;
}
constexpr std::array<Pattern, 85> kPatterns = Make_Patterns();
static_assert(kPatterns[84] == Pattern{7, 8, 9}, "84 sets, the last one the bottom row");
}  // namespace

Level_Screen_1::Level_Screen_1() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_1::createScene() { return engine::createSceneWith<Level_Screen_1>(); }

void Level_Screen_1::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    // Numbered from 1 as the game numbers the tiles; slot 0 is unused.
    visitor("Tile_Sprite", Tile_Sprite, 1, 1);
    visitor("Tile_Hits", Tile_Hits);
    visitor("Tile_Misses", Tile_Misses);
    visitor("Tile_Target", Tile_Target, 1, 1);
    visitor("Tile_Tapped", Tile_Tapped, 1, 1);
    visitor("Round_Decided", Round_Decided);
}

void Level_Screen_1::Load_Game() {
    for (int k = 1; k <= 9; ++k) {
        Tile_Sprite[k] = engine::Sprite::create(kBlue);
        Tile_Sprite[k]->setScale(Scale_X, Scale_Y);
        addChild(Tile_Sprite[k], 5);
    }
    for (int k = 1; k <= 9; ++k) Tile_Sprite[k]->setPosition(Design_Point(kTile_Point[k]));
}

void Level_Screen_1::Start_Game() { scheduleOnce(&Level_Screen_1::Auto_Update, kFirst_Pattern_Delay); }

// Nothing of the interrupted round is cleared; a pending `Auto_Update` is not doubled.
void Level_Screen_1::Resume_Game() { scheduleOnce(&Level_Screen_1::Auto_Update, kFirst_Pattern_Delay); }

// Adds to what the round holds: after a resume the unfinished round keeps its
// targets, taps and counts, and a tapped tile in the new pattern is lit anew.
void Level_Screen_1::Auto_Update(float) {
    const int d = Rand_Range(1, 85);
    scheduleOnce(&Level_Screen_1::Stand_Update, kShow_Time);
    for (const int k : kPatterns[static_cast<std::size_t>(d)]) {
        Tile_Target[k] = 1;
        Tile_Sprite[k]->setTexture(kYellow);
    }
}

void Level_Screen_1::Stand_Update(float) {
    Set_Input(kInput_Open);
    for (int k = 1; k <= 9; ++k) Tile_Sprite[k]->setTexture(kBlue);
}

// Every untapped tile whose box, as it stands now, holds the touch.
void Level_Screen_1::Play_Touch() {
    for (int k = 1; k <= 9; ++k) {
        if (Tile_Tapped[k] != 0 || !Touched(*Tile_Sprite[k])) continue;
        Tile_Tapped[k] = 1;
        Pulse(*Tile_Sprite[k], kPulse_Factor, kPulse_Factor);
        (this->*Effect_Step(k))();
        touch_pause1();
    }
}

void Level_Screen_1::Effect_1() { Effect(1); }
void Level_Screen_1::Effect_2() { Effect(2); }
void Level_Screen_1::Effect_3() { Effect(3); }
void Level_Screen_1::Effect_4() { Effect(4); }
void Level_Screen_1::Effect_5() { Effect(5); }
void Level_Screen_1::Effect_6() { Effect(6); }
void Level_Screen_1::Effect_7() { Effect(7); }
void Level_Screen_1::Effect_8() { Effect(8); }
void Level_Screen_1::Effect_9() { Effect(9); }

void Level_Screen_1::Effect(int k) { Tile_Sprite[k]->setTexture(Tile_Target[k] == 1 ? kYellow : kWrong); }

Level_Screen_1::Step Level_Screen_1::Effect_Step(int k) {
    switch (k) {
        case 1: return &Level_Screen_1::Effect_1;
        case 2: return &Level_Screen_1::Effect_2;
        case 3: return &Level_Screen_1::Effect_3;
        case 4: return &Level_Screen_1::Effect_4;
        case 5: return &Level_Screen_1::Effect_5;
        case 6: return &Level_Screen_1::Effect_6;
        case 7: return &Level_Screen_1::Effect_7;
        case 8: return &Level_Screen_1::Effect_8;
        case 9: return &Level_Screen_1::Effect_9;
    }
    return nullptr;  // not reached: the tiles are 1 to 9
}

// Evaluates every tapped tile not yet evaluated, not only the one just tapped.
void Level_Screen_1::touch_pause1() {
    Lock_Input(kLock_Time);
    for (int k = 1; k <= 9; ++k) {
        if (Tile_Tapped[k] != 1 || Tile_Target[k] == 2) continue;
        if (Tile_Target[k] == 1) {
            ++Tile_Hits;
        } else {
            ++Tile_Misses;
        }
        Tile_Target[k] = 2;
        Comparision();
    }
}

void Level_Screen_1::Comparision() {
    if (Tile_Hits != 3 && Tile_Misses != 2) return;
    if (Round_Decided == 1) return;
    Round_Decided = 1;
    if (Tile_Hits == 3 && Tile_Misses == 1) {
        Score_Plus_2();
    } else if (Tile_Hits == 3) {
        Score_Plus_1();
    } else {
        app::Play_Effect("no_no_no.mp3");
    }
    Score_Scroll();
    Set_Input(kInput_Closed);
    scheduleOnce(&Level_Screen_1::next_num, kClose_Time);
}

void Level_Screen_1::Score_Plus_1() {
    Show_Praise("Perfect.png");
    Float_Up_From_Touch(engine::Sprite::create("plus_20.png"));
    Add_Score(20);
}

void Level_Screen_1::Score_Plus_2() {
    Show_Praise("Good.png");
    auto plus = engine::Label::create("+15", "arial.ttf", 50);
    plus->setColor({0, 255, 0});
    Float_Up_From_Touch(plus);
    Add_Score(15);
}

void Level_Screen_1::next_num(float) {
    Set_Input(kInput_Closed);
    for (int k = 1; k <= 9; ++k) {
        Tile_Target[k] = 0;
        Tile_Tapped[k] = 0;
    }
    Tile_Hits = 0;
    Tile_Misses = 0;
    Round_Decided = 0;
    Result_Badge->setVisible(false);
    for (int k = 1; k <= 9; ++k) Tile_Sprite[k]->setTexture(kBlue);
    scheduleOnce(&Level_Screen_1::Auto_Update, kNext_Pattern_Delay);
}

void Level_Screen_1::Set_Input(int state) {
    if (Play_State != kPaused_Or_Over) Play_State = state;
}

}  // namespace games
