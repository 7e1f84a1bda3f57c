/*
 * Runs a one-back matching game as a chain of one-shot timers and taps. Start_Action slides the
 * reference circle aside and seeds the comparison, then Auto_Update draws a kind and Show_Symbol
 * drops it in and opens answering. From there nothing is scheduled until a tap on a button:
 * Play_Touch closes the turn through touch_pause1, which queues the next Auto_Update, and then has
 * the answer judged. The steps share Previous_Symbol and Current_Symbol, which decide the verdict,
 * and Answer_Ready and Live_Symbol, which tell whether a symbol is waiting for an answer.
 */
#include "games/same_or_different/level_screen_2.h"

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
        .Level = 2,
        .Start_Picture = "L2_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Fixed},
        .Auto_Input = true,
        .Clock_At_Start = false,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::A,
        .Next_Level = 3,
        .Debug_Log = true,
    };
}

constexpr int kCircle = 1;
constexpr int kStar = 2;

const char* Picture_Of(int kind) { return kind == kCircle ? "L2_circle_circle.png" : "L2_star_circle.png"; }

constexpr float kStart_Delay = 1.0f;
constexpr float kSlide = 0.5f;  // every move of the game
// Roughly covers the gap between turns: the next symbol appears about 0.5 s after an answer and
// needs another 0.5 s to drop, so it settles as the lock ends.
constexpr float kLock_Time = 1.0f;
}  // namespace

Level_Screen_2::Level_Screen_2() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_2::createScene() { return engine::createSceneWith<Level_Screen_2>(); }

void Level_Screen_2::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    visitor("Same_Btn", Same_Btn);
    visitor("Diff_Btn", Diff_Btn);
    visitor("First_Symbol", First_Symbol);
    visitor("Circle_Symbol", Circle_Symbol);
    visitor("Star_Symbol", Star_Symbol);
    visitor("Answer_Ready", Answer_Ready);
    visitor("Live_Symbol", Live_Symbol);
    visitor("Previous_Symbol", Previous_Symbol);
    visitor("Current_Symbol", Current_Symbol);
}

// Plain pictures that Play_Touch hit-tests; 170 wide and 200 apart, so their
// boxes never overlap and one tap gives at most one answer.
void Level_Screen_2::Load_Game() {
    Same_Btn = Add_Image("write_btn.png", Design_Point(412, 230), 5);
    Diff_Btn = Add_Image("close_btn.png", Design_Point(612, 230), 5);
    First_Symbol = Add_Image("L2_circle_circle.png", Design_Point(512, 400), 5);
}

// The clock waits for Start_Action too.
void Level_Screen_2::Start_Game() { scheduleOnce(&Level_Screen_2::Start_Action, kStart_Delay); }

void Level_Screen_2::Start_Action(float) {
    // The same spot a matching symbol is later sent to.
    First_Symbol->runAction(engine::act::moveTo(kSlide, Design_Point(300, 400)));
    // The reference circle is the kind the first symbol is judged against.
    Current_Symbol = kCircle;
    Previous_Symbol = Current_Symbol;
    scheduleOnce(&Level_Screen_2::Action_Stop, kSlide);
    scheduleOnce(&Level_Screen_2::Auto_Update, kSlide);
    Start_Clock();
}

void Level_Screen_2::Action_Stop(float) { First_Symbol->setVisible(false); }

// Must run before the new kind is stored, since it saves the old one. From here until Show_Symbol
// both fields hold the same kind, so a verdict would be meaningless; Answer_Ready stays 0 over
// that gap.
void Level_Screen_2::Auto_Update(float) {
    Previous_Symbol = Current_Symbol;
    // The upper bound is exclusive: 1 to 3 give a circle and 4 to 6 a star, an even chance
    // whatever came before.
    if (Rand_Range(1, 7) <= 3) {
        scheduleOnce(&Level_Screen_2::Show_Symbol_1, kSlide);
    } else {
        scheduleOnce(&Level_Screen_2::Show_Symbol_2, kSlide);
    }
}

void Level_Screen_2::Show_Symbol_1(float) { Show_Symbol(kCircle); }

void Level_Screen_2::Show_Symbol_2(float) { Show_Symbol(kStar); }

void Level_Screen_2::Show_Symbol(int kind) {
    Result_Badge->setVisible(false);
    // A reference to the member itself, so the assignment below replaces the stored sprite that
    // touch_pause1 later looks up by kind.
    engine::Ptr<engine::Sprite>& symbol = Symbol_Of(kind);
    symbol = Add_Image(Picture_Of(kind), Design_Point(512, 565), 5);
    symbol->runAction(engine::act::moveTo(kSlide, Design_Point(512, 400)));
    Live_Symbol = kind;
    // Answering opens as the drop begins, not when it ends.
    Answer_Ready = 1;
    Current_Symbol = kind;
}

engine::Ptr<engine::Sprite>& Level_Screen_2::Symbol_Of(int kind) {
    return level_frame::Field_Of_Kind(kind, {&Circle_Symbol, &Star_Symbol});
}

void Level_Screen_2::Play_Touch() {
    if (Answer_Ready != 1) return;
    if (Touched(*Same_Btn)) {
        Pulse(*Same_Btn, 0.9f, 0.9f);
        touch_pause1();
        COMPARE_1();
    }
    if (Touched(*Diff_Btn)) {
        Pulse(*Diff_Btn, 0.9f, 0.9f);
        touch_pause1();
        COMPARE_2();
    }
}

// Closes the turn before the verdict is given. It leaves both kind fields alone, because COMPARE_1
// or COMPARE_2 reads them right after.
void Level_Screen_2::touch_pause1() {
    Lock_Input(kLock_Time);
    // The slide tells the truth of the turn, whatever was answered.
    if (Live_Symbol != 0) {
        // Circle then circle exits left to x 300; circle then star exits right to x 700.
        const engine::Vec2 exit =
            Previous_Symbol == Current_Symbol ? Design_Point(300, 400) : Design_Point(700, 400);
        Symbol_Of(Live_Symbol)->runAction(
            engine::act::sequence({engine::act::moveTo(kSlide, exit), engine::act::removeSelf()}));
    }
    Answer_Ready = 0;
    Live_Symbol = 0;
    // A following frame: the verdict below still reads this turn's kinds.
    scheduleOnce(&Level_Screen_2::Auto_Update, 0);
}

void Level_Screen_2::COMPARE_1() {
    if (Previous_Symbol == Current_Symbol) {
        Right_Answer();
    } else {
        Wrong_Answer();
    }
}

void Level_Screen_2::COMPARE_2() {
    if (Previous_Symbol != Current_Symbol) {
        Right_Answer();
    } else {
        Wrong_Answer();
    }
}

void Level_Screen_2::Right_Answer() {
    Score_Plus();
    Score_Scroll();
}

// No points are taken; the cross floats the reward's way.
void Level_Screen_2::Wrong_Answer() {
    app::Play_Effect("no_no_no.mp3");
    Float_Up_Fixed(engine::Sprite::create("close_sign.png"));
}

}  // namespace games
