#include "games/shape_sorter/level_screen_7.h"

#include "engine/core/action.h"
#include "engine/core/fields.h"
#include "engine/core/layer.h"
#include "level_frame/kind_field.h"
#include "level_frame/rand_range.h"

namespace games {

using level_frame::Rand_Range;

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 7,
        .Start_Picture = "L7_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "LoadingChartboost",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::A,
        .Next_Level = 8,
        .Debug_Log = true,
    };
}

// What belongs to each kind, by kind 1 to 3; slot 0 is unused.
struct Kind {
    const char* Shape;
    const char* Outline;
    float X, Y;  // the outline's design point
};
constexpr Kind kKind[] = {
    {"", "", 0, 0},
    {"L7_circle.png", "L7_circle_desk.png", 512, 155},
    {"L7_star.png", "L7_star_desk.png", 318, 325},
    {"L7_trikon.png", "L7_trikon_desk.png", 705, 325},
};

constexpr float kTurn_Delay = 0.5f;  // from the start tap or a drop to the draw, and from the draw to the shape
constexpr float kGlide = 0.2f;       // drop-in and glide back
constexpr float kShape_Fade = 0.4f;
constexpr float kLock_Time = 1.2f;
}  // namespace

Level_Screen_7::Level_Screen_7() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_7::createScene() { return engine::createSceneWith<Level_Screen_7>(); }

void Level_Screen_7::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    visitor("Drag_Symbol", Drag_Symbol);
    visitor("Symbol_Desk", Symbol_Desk, 1, 1);
    visitor("Circle_Symbol", Circle_Symbol);
    visitor("Star_Symbol", Star_Symbol);
    visitor("Triangle_Symbol", Triangle_Symbol);
    visitor("Drag_Dot", Drag_Dot, 1, 1);
    visitor("Desk_Dot", Desk_Dot, 1, 1);
    visitor("Answer_Ready", Answer_Ready);
    visitor("Live_Symbol", Live_Symbol);
}

// The dots lie under the background (z 0), never seen: a drop is judged by
// their boxes, not by the shapes' or outlines' own.
void Level_Screen_7::Load_Game() {
    for (int k = 1; k <= kKinds; ++k) {
        Symbol_Desk[k] = Add_Image(kKind[k].Outline, Design_Point(kKind[k].X, kKind[k].Y), 5);
    }
    for (int k = 1; k <= kKinds; ++k) {
        Desk_Dot[k] = Add_Image("L7_dott_sprite.png", Design_Point(kKind[k].X, kKind[k].Y), -1);
    }
    for (int k = 1; k <= kKinds; ++k) {
        Drag_Dot[k] = Add_Parked("L7_dott_sprite.png", -1);
    }
}

void Level_Screen_7::Start_Game() { scheduleOnce(&Level_Screen_7::Auto_Update, kTurn_Delay); }

// Each kind with probability 1/3, whatever came before.
void Level_Screen_7::Auto_Update(float) {
    const int k = Rand_Range(1, 7);
    if (k == 1 || k == 4) {
        scheduleOnce(&Level_Screen_7::Show_Symbol_1, kTurn_Delay);
    } else if (k == 2 || k == 5) {
        scheduleOnce(&Level_Screen_7::Show_Symbol_2, kTurn_Delay);
    } else {
        scheduleOnce(&Level_Screen_7::Show_Symbol_3, kTurn_Delay);
    }
}

void Level_Screen_7::Show_Symbol_1(float) { Show_Symbol(1); }

void Level_Screen_7::Show_Symbol_2(float) { Show_Symbol(2); }

void Level_Screen_7::Show_Symbol_3(float) { Show_Symbol(3); }

// Ends the badge of the last right drop, and a hurry phase of the blink.
void Level_Screen_7::Show_Symbol(int kind) {
    Result_Badge->setVisible(false);
    // Added after the outlines at the same z, so drawn over them.
    engine::Ptr<engine::Sprite>& shape = Symbol_Of(kind);
    shape = Add_Image(kKind[kind].Shape, Design_Point(512, 565), 5);
    shape->runAction(engine::act::moveTo(kGlide, Design_Point(512, 400)));
    Live_Symbol = kind;
    Answer_Ready = 1;
}

engine::Ptr<engine::Sprite>& Level_Screen_7::Symbol_Of(int kind) {
    return level_frame::Field_Of_Kind(kind, {&Circle_Symbol, &Star_Symbol, &Triangle_Symbol});
}

// The box as the shape stands now, gliding or not. A touch off it leaves a
// held shape held.
void Level_Screen_7::Play_Touch() {
    if (Answer_Ready != 1) return;
    if (Touched(*Symbol_Of(Live_Symbol))) Drag_Symbol = Live_Symbol;
}

// The shape's centre jumps to the finger; a running glide still wins over it.
void Level_Screen_7::Play_Move() {
    if (Answer_Ready != 1 || Drag_Symbol != Live_Symbol) return;
    Symbol_Of(Live_Symbol)->setPosition(Touch_Pos);
    Drag_Dot[Live_Symbol]->setPosition(Touch_Pos);
}

// Judged where the last move left the drag dot; a touch-up with no move
// since the grab finds it parked and hits nothing.
void Level_Screen_7::Play_Release() {
    if (Answer_Ready != 1 || Drag_Symbol != Live_Symbol) return;
    const int k = Live_Symbol;
    const int j = Outline_Hit(k);
    if (j == 0) {
        // The turn stays open: no sound, no lock.
        Symbol_Of(k)->runAction(engine::act::moveTo(kGlide, Design_Point(512, 400)));
        Park(*Drag_Dot[k]);
        Drag_Symbol = 0;
        return;
    }
    Symbol_Of(k)->setPosition(Desk_Dot[j]->position());
    touch_pause1();
    if (j == k) {
        COMPARE_METHOD();
    } else {
        WRONG_METHOD();
    }
}

// Circle, star, triangle: the first outline met counts, the later are not
// tested. Dots that only touch meet.
int Level_Screen_7::Outline_Hit(int kind) const {
    const engine::Rect drag = Drag_Dot[kind]->boundingBox();
    for (int j = 1; j <= kKinds; ++j) {
        if (drag.intersects(Desk_Dot[j]->boundingBox())) return j;
    }
    return 0;
}

// Runs inside the touch-up handler, so the pause holds from the next touch on.
void Level_Screen_7::touch_pause1() {
    Lock_Input(kLock_Time);
    const int k = Live_Symbol;
    Park(*Drag_Dot[k]);
    Symbol_Of(k)->runAction(engine::act::sequence({engine::act::fadeOut(kShape_Fade), engine::act::removeSelf()}));
    Drag_Symbol = 0;
    Answer_Ready = 0;
    Live_Symbol = 0;
    // The next shape settles as the lock ends.
    scheduleOnce(&Level_Screen_7::Auto_Update, kTurn_Delay);
}

void Level_Screen_7::COMPARE_METHOD() {
    Score_Plus();
    Score_Scroll();
}

// The sign floats up from the touch-up point. No points, no badge, no sound
// beyond the lock's click.
void Level_Screen_7::WRONG_METHOD() { Float_Up_From_Touch(engine::Sprite::create("L8_Wrong.png")); }

}  // namespace games
