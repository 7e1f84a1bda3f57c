#include "games/moving_arrows/level_screen_3.h"

#include "app/scaled_layer.h"
#include "engine/core/action.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/layer.h"
#include "engine/core/log.h"
#include "level_frame/rand_range.h"

namespace games {

using level_frame::Rand_Range;
using level_frame::Fraction_Of;

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 3,
        .Start_Picture = "L3_start.png",
        .Score_Step = 30,
        .Max_Label = "330",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::C,
        .Next_Level = 4,
        .Debug_Log = false,
    };
}

using Dir = Level_Screen_3::Arrow_Dir;

constexpr int kArrows = 3;  // in a wave
constexpr int kRing = 3;    // steps of the wave spawner
constexpr float kDraw_Delay = 0.4f;    // from the start tap or a judgement to the draw
constexpr float kAnswer_Delay = 1.0f;  // from the draw to answering
constexpr float kWave_Interval = 0.5f;
constexpr float kGlide = 1.0f;

// The number at the end of an arrow picture's name.
enum class Arrow_Look { Right_Swipe = 1, Wrong_Swipe = 2, Moving = 3 };

std::string Arrow_Picture(int dir, Arrow_Look look) {
    // Numbered by Arrow_Dir; the right-pointing arrow's files say "write".
    static const char* const kNames[] = {"", "up", "down", "left", "write"};
    return engine::format("L3_%s_arrow_%d.png", kNames[dir], static_cast<int>(look));
}

// A grid line is a whole number of units in from the edge.
float Grid_Line(float fraction, float length) { return static_cast<float>(Fraction_Of(fraction, length)); }

// The three columns and three rows the waves glide on (slot 0 unused), as
// fractions of what is seen rather than design points.
struct Grid {
    float x[kArrows + 1];
    float y[kArrows + 1];
};

Grid Grid_Of(engine::Size visible) {
    return {{0, Grid_Line(0.3f, visible.width), Grid_Line(0.5f, visible.width), Grid_Line(0.7f, visible.width)},
            {0, Grid_Line(0.25f, visible.height), Grid_Line(0.45f, visible.height),
             Grid_Line(0.65f, visible.height)}};
}

struct Glide {
    engine::Vec2 from;
    engine::Vec2 to;
};

// Arrow k of a wave travelling `move`: up and down a row rises or sinks,
// left and right a column slides.
Glide Glide_Of(int move, int k, const Grid& g) {
    switch (move) {
        case Dir::Up: return {{g.x[k], g.y[1]}, {g.x[k], g.y[3]}};
        case Dir::Down: return {{g.x[k], g.y[3]}, {g.x[k], g.y[1]}};
        case Dir::Left: return {{g.x[3], g.y[k]}, {g.x[1], g.y[k]}};
        case Dir::Right: return {{g.x[1], g.y[k]}, {g.x[3], g.y[k]}};
    }
    return {};  // not reached: the first draw comes before the first wave
}

// The way a swipe went by the first test that holds, horizontal first; 0
// while it has gone no further than t on either axis.
int Swiped_Way(float dx, float dy, float t) {
    if (dx > t) return Dir::Left;
    if (dx < -t) return Dir::Right;
    if (dy > t) return Dir::Down;
    if (dy < -t) return Dir::Up;
    return 0;
}

// The debug line of a judged swipe, numbered by Arrow_Dir.
const char* const kSwipe_Line[] = {"", "SWIPED UP", "SWIPED DOWN", "SWIPED LEFT", "SWIPED RIGHT"};
}  // namespace

Level_Screen_3::Level_Screen_3() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_3::createScene() { return engine::createSceneWith<Level_Screen_3>(); }

void Level_Screen_3::visitFields(engine::FieldVisitor& visitor) const {
    Level_Frame::visitFields(visitor);
    visitor("Arrow_Sprite", Arrow_Sprite, 1, 1);
    visitor("Arrow_Face", Arrow_Face);
    visitor("Arrow_Move", Arrow_Move);
    visitor("Answer_Ready", Answer_Ready);
    visitor("Swipe_Active", Swipe_Active);
    visitor("Swipe_Start", Swipe_Start);
    visitor("Swipe_End", Swipe_End);
}

// --- hooks -----------------------------------------------------------------------

// The judge runs for the whole life of the scene, whatever Play_State is.
void Level_Screen_3::Load_Game() { scheduleUpdate(); }

void Level_Screen_3::Start_Game() {
    scheduleOnce(&Level_Screen_3::Rendom_Symbol, kDraw_Delay);
    scheduleOnce(&Level_Screen_3::Show_Symbol_1, kWave_Interval);
}

// Waves already on screen glide on under the popup and remove themselves.
void Level_Screen_3::Pause_Game() { Stop_Spawner(); }

// One ring again, whichever step was pending at the pause.
void Level_Screen_3::Resume_Game() { scheduleOnce(&Level_Screen_3::Show_Symbol_1, kWave_Interval); }

void Level_Screen_3::Stop_Game() { Stop_Spawner(); }

// A touch-down elsewhere, or while answering is closed, leaves the tracker
// as it is: its moves are never judged.
void Level_Screen_3::Play_Touch() {
    if (Answer_Ready != 1 || !In_Swipe_Area(Touch_Pos)) return;
    Swipe_Start = Touch_Pos;
    Swipe_End = Touch_Pos;
    Swipe_Active = true;
}

// Any touch's move feeds the swipe; only a tracked one is judged.
void Level_Screen_3::Play_Move() {
    if (Answer_Ready == 1) Swipe_End = Touch_Pos;
}

void Level_Screen_3::Play_Release() {
    if (Answer_Ready == 1) Swipe_Active = false;
}

// --- timer steps ---------------------------------------------------------------------

// Face and travel are drawn independently, so they agree one time in four.
// They change only here: until a swipe is judged every wave repeats them.
void Level_Screen_3::Rendom_Symbol(float) {
    Arrow_Face = Rand_Range(1, 5);
    Arrow_Move = Rand_Range(1, 5);
    scheduleOnce(&Level_Screen_3::Touch_Enable, kAnswer_Delay);
}

void Level_Screen_3::Touch_Enable(float) { Answer_Ready = 1; }

void Level_Screen_3::Show_Symbol_1(float) { Spawn_Arrow_Wave(1); }

void Level_Screen_3::Show_Symbol_2(float) { Spawn_Arrow_Wave(2); }

void Level_Screen_3::Show_Symbol_3(float) { Spawn_Arrow_Wave(3); }

// Picture and travel are fixed here for the wave's whole glide.
void Level_Screen_3::Spawn_Arrow_Wave(int step) {
    Result_Badge->setVisible(false);
    for (int k = 1; k <= kArrows; ++k) {
        Arrow_Sprite[k] = engine::Sprite::create(Arrow_Picture(Arrow_Face, Arrow_Look::Moving));
        Arrow_Sprite[k]->setScale(Scale_X, Scale_Y);
        addChild(Arrow_Sprite[k], 5);
    }
    const Grid grid = Grid_Of(Visible_Size);
    for (int k = 1; k <= kArrows; ++k) {
        const Glide glide = Glide_Of(Arrow_Move, k, grid);
        Arrow_Sprite[k]->setPosition(glide.from);
        Arrow_Sprite[k]->runAction(
            engine::act::sequence({engine::act::moveTo(kGlide, glide.to), engine::act::removeSelf()}));
    }
    scheduleOnce(Show_Symbol_Step(step % kRing + 1), kWave_Interval);
}

Level_Screen_3::Timer_Step Level_Screen_3::Show_Symbol_Step(int k) {
    switch (k) {
        case 1: return &Level_Screen_3::Show_Symbol_1;
        case 2: return &Level_Screen_3::Show_Symbol_2;
        case 3: return &Level_Screen_3::Show_Symbol_3;
    }
    return nullptr;  // not reached: the ring has three steps
}

void Level_Screen_3::Stop_Spawner() {
    for (int step = 1; step <= kRing; ++step) unschedule(Show_Symbol_Step(step));
}

// --- the swipe judge -------------------------------------------------------------------

void Level_Screen_3::update(float) {
    if (!Swipe_Active) return;
    const float dx = Swipe_Start.x - Swipe_End.x;
    const float dy = Swipe_Start.y - Swipe_End.y;
    // One threshold for both axes, from the width alone.
    const int swiped = Swiped_Way(dx, dy, 0.05f * Visible_Size.width);
    if (swiped != 0) Judge(swiped);
}

// Only a touch-down starts tracking, so a touch is judged at most once.
void Level_Screen_3::Judge(int swiped) {
    engine::log("%s", kSwipe_Line[swiped]);
    if (swiped == Arrow_Move) {
        COMPARE_1();
    } else {
        COMPARE_2();
    }
    Swipe_Active = false;
}

// Touch_Pos holds the swiping finger's latest point: the reward rises there.
void Level_Screen_3::COMPARE_1() {
    Answer_Ready = 0;
    scheduleOnce(&Level_Screen_3::Rendom_Symbol, kDraw_Delay);
    Recolour_Latest_Wave(Arrow_Picture(Arrow_Face, Arrow_Look::Right_Swipe));
    Score_Plus();
    Score_Scroll();
}

// Costs nothing but time.
void Level_Screen_3::COMPARE_2() {
    app::Play_Effect("no_no_no.mp3");
    Answer_Ready = 0;
    scheduleOnce(&Level_Screen_3::Rendom_Symbol, kDraw_Delay);
    Recolour_Latest_Wave(Arrow_Picture(Arrow_Face, Arrow_Look::Wrong_Swipe));
}

// Older waves keep their moving picture. A judgement while the spawner is
// stopped may come after the latest wave has removed itself: arrows no longer
// in the scene are never acted on again.
void Level_Screen_3::Recolour_Latest_Wave(const std::string& picture) {
    for (int k = 1; k <= kArrows; ++k) {
        if (Arrow_Sprite[k] && Arrow_Sprite[k]->isRunning()) Arrow_Sprite[k]->setTexture(picture);
    }
}

// Bounds included; the products in single precision, not truncated.
bool Level_Screen_3::In_Swipe_Area(engine::Vec2 p) const {
    const float W = Visible_Size.width;
    const float H = Visible_Size.height;
    return p.x >= 0.25f * W && p.x <= 0.8f * W && p.y >= 0.1f * H && p.y <= 0.8f * H;
}

}  // namespace games
