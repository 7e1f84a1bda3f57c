// Level 3, Moving Arrows, played through the real app on the headless
// driver: opened from the level select, started, and swiped frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "session.h"
#include "support/timeline.h"

namespace moving_arrows_test {
namespace {

using namespace test_support::timeline;
using test_support::Linear;
using Strings = std::vector<std::string>;

// From the start tap: the first draw, the first wave, answering and input.
constexpr double kDraw = 0.4;
// The opening follows the draw by 1.0 s, hence 0.4 + 1.0 = 1.4. Input opens 0.1 s later still, so
// between 1.4 s and 1.5 s `Answer_Ready` is 1 while `Play_State` is still 10, and a touch-down in
// that gap starts no swipe.
constexpr double kAnswer_Open = 1.4;
constexpr double kInput_Open = 1.5;
// The first swipe: touch-down once input is open, judged with its move.
constexpr double kSwipe = 1.6;
// A swipe takes two frames, the touch-down in one and the move in the next, and the move is what
// gets judged. `Swipe_At(t, ...)` keeps the same spacing, so the times below count from t +
// kFrame, not from t.
constexpr double kJudged = kSwipe + kFrame;
// From a judgement: the next draw, then answering again.
constexpr double kRedraw = 0.4;
constexpr double kReopen = 1.4;

// Wave k (from 1) comes 0.5 k s after the start tap while nothing pauses.
double Wave_Time(int k) { return 0.5 * k; }

// The centre of the 1024 x 768 screen lies well inside the swipe area, so a touch-down here is
// tracked whenever answering and input are both open.
const engine::Vec2 kMiddle{512, 384};

// Each test gets one session and calls Begin before anything else, since the times it uses count
// from the start tap. The table-driven tests do without the fixture because every case needs a
// level started from zero.
class MovingArrows : public ::testing::Test {
protected:
    // Opens level 3, queues the draws (face, travel) in order and starts.
    void Begin(std::initializer_list<std::pair<int, int>> draws) {
        // The draws are queued before the start tap because the first is taken 0.4 s after it.
        session.Open_Level(3);
        // The first pair serves the start and each judgement takes one more 0.4 s later, so a test
        // that runs past n redraws lists n + 1 pairs. The face comes first in a pair, the travel
        // second.
        for (const auto& [face, move] : draws) session.Draw(Draws_For(face, move));
        session.Start();
    }
    // Every arrow in the layer shows the moving picture of `face`.
    void Expect_All_Moving(int face) {
        // With no arrow in the layer this checks nothing, so a caller asserts the number of arrows
        // first.
        for (const Arrow& arrow : session.Arrows()) EXPECT_EQ(arrow.image, Picture(face, "moving"));
    }

    Moving_Arrows_Session session;
};

// The level is opened but not started, so this pins the state every other test begins from:
// nothing drawn, nothing tracked and `Play_State` 10, which lasts until input opens.
TEST(MovingArrowsBuild, BuildsNoArrowAndListsTheGameFieldsAfterTheFrame) {
    Moving_Arrows_Session fresh;
    fresh.Open_Level(3);
    const Value state = fresh.State();
    EXPECT_EQ(state["Play_State"].number(), 10);
    EXPECT_EQ(state["Arrow_Face"].number(), 0);
    EXPECT_EQ(state["Arrow_Move"].number(), 0);
    EXPECT_EQ(state["Answer_Ready"].number(), 0);
    EXPECT_FALSE(state["Swipe_Active"].boolean());
    EXPECT_EQ(state["Swipe_Start"][0].number(), 0);
    EXPECT_EQ(state["Swipe_End"][1].number(), 0);
    EXPECT_TRUE(Arrows_In(state).empty());
    EXPECT_EQ((*Find_Node(state["nodes"], "Start_Title"))["image"].string(), "L3_start.png");
    EXPECT_EQ((*Find_Node(state["nodes"], "Max_Score_Label"))["text"].string(), "330");

    // The game's fields follow the frame's, in class order.
    std::vector<std::string> keys;
    // The order of the keys is what is tested here, so they are copied into a sequence that can be
    // searched from a given position.
    for (const auto& [key, value] : state.members()) keys.push_back(key);
    const auto first = std::find(keys.begin(), keys.end(), "Setting_Closed");
    // The search below begins at this key, so the test stops here if it is missing.
    ASSERT_NE(first, keys.end());
    const Strings game{"Arrow_Face", "Arrow_Move", "Answer_Ready", "Swipe_Active", "Swipe_Start", "Swipe_End"};
    auto at = first;
    for (const std::string& field : game) {
        // Each search starts where the previous field was found, so a field listed too early is
        // missed. After one miss `at` is the end, and the remaining fields are reported as well.
        at = std::find(at, keys.end(), field);
        EXPECT_NE(at, keys.end()) << field << " after the frame's fields, in order";
    }
}

TEST_F(MovingArrows, DrawsAtPointFourFirstWaveAtHalfASecondAnswersOpenAtOnePointFour) {
    Begin({{Up, Left}});
    // Timed events are checked in pairs, one frame before they are due and in the frame itself, so
    // an event that is a frame early or late fails.
    session.Run_To(kDraw - kFrame);
    EXPECT_EQ(session.Int("Arrow_Face"), 0);
    EXPECT_EQ(session.Int("Arrow_Move"), 0);
    session.Run_To(kDraw);
    EXPECT_EQ(session.Int("Arrow_Face"), Up);
    EXPECT_EQ(session.Int("Arrow_Move"), Left);

    session.Run_To(Wave_Time(1) - kFrame);
    EXPECT_TRUE(session.Arrows().empty());
    session.Run_To(Wave_Time(1));
    const std::vector<Arrow> first = session.Arrows();
    ASSERT_EQ(first.size(), 3u);
    // The names count from 1 and the vector from 0, hence `first[k - 1]`.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(first[k - 1].name, "Arrow_Sprite[" + std::to_string(k) + "]");

    session.Run_To(kAnswer_Open - kFrame);
    EXPECT_EQ(session.Int("Answer_Ready"), 0);
    session.Run_To(kAnswer_Open);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    // Answering is already open here, but the level still waits for input, which opens 0.1 s
    // later.
    EXPECT_EQ(session.Int("Play_State"), 10);
    session.Run_To(kInput_Open);
    EXPECT_EQ(session.Int("Play_State"), 1);
}

// Wave k comes at 0.5 k s and leaves 1.0 s later, in the same frame in which wave k + 2 comes. The
// count therefore settles at two waves, six arrows, from wave 2 on.
TEST_F(MovingArrows, AWaveEveryHalfSecondEachGoneOneSecondAfterItCame) {
    Begin({{Right, Down}});
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("wave " + std::to_string(k));
        session.Run_To(Wave_Time(k) - kFrame);
        // One frame before wave k, only the two waves before it can still be there: none for k =
        // 1, three arrows for k = 2, six from k = 3 on.
        EXPECT_EQ(session.Arrows().size(), 3u * std::min(k - 1, 2));
        session.Run_To(Wave_Time(k));
        const std::vector<Arrow> arrows = session.Arrows();
        ASSERT_EQ(arrows.size(), 3u * std::min(k, 2)) << "two waves on screen, the older halfway";
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            // With six arrows, indices 0 to 2 satisfy i + 3 < 6 and must have lost their names,
            // while 3 to 5 keep them. With three arrows, none is nameless.
            EXPECT_EQ(arrows[i].name.empty(), i + 3 < arrows.size()) << "Arrow_Sprite names the newest three";
        }
    }
}

// Arrow k of a wave: where it starts and where it ends, on 1024 x 768.
struct Travel_Case {
    // The travel comes before the face here, the other way round from `Draws_For(face, move)`, so
    // the table rows start with the travel.
    int move;
    int face;
    // The three arrows of a wave differ in x when they travel up or down and in y when they travel
    // left or right. The same index in `from` and `to` is the same arrow.
    engine::Vec2 from[3];
    engine::Vec2 to[3];
};

TEST(MovingArrowsTravel, EachArrowGlidesOneSecondOnTheGridAndRemovesItself) {
    // Grid: x 307, 512, 716 (not 717), y 192, 345 (not 346), 499.
    const Travel_Case cases[] = {
        {Up, Down, {{307, 192}, {512, 192}, {716, 192}}, {{307, 499}, {512, 499}, {716, 499}}},
        {Down, Right, {{307, 499}, {512, 499}, {716, 499}}, {{307, 192}, {512, 192}, {716, 192}}},
        {Left, Up, {{716, 192}, {716, 345}, {716, 499}}, {{307, 192}, {307, 345}, {307, 499}}},
        {Right, Left, {{307, 192}, {307, 345}, {307, 499}}, {{716, 192}, {716, 345}, {716, 499}}},
    };
    for (const Travel_Case& c : cases) {
        SCOPED_TRACE("travelling " + std::to_string(c.move));
        Moving_Arrows_Session session;
        session.Open_Level(3);
        session.Draw(Draws_For(c.face, c.move));
        session.Start();

        session.Run_To(Wave_Time(1));
        // Wave 1 is alone at 0.5 s, so the index in the vector is the arrow's index in the table.
        std::vector<Arrow> wave = session.Arrows();
        ASSERT_EQ(wave.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(wave[k].image, Picture(c.face, "moving")) << "the picture follows the face";
            EXPECT_EQ(wave[k].x, c.from[k].x);
            EXPECT_EQ(wave[k].y, c.from[k].y);
            EXPECT_EQ(wave[k].sx, 1);
            EXPECT_EQ(wave[k].sy, 1);
            EXPECT_EQ(wave[k].z, 5);
            EXPECT_EQ(wave[k].opacity, 255);
        }
        // Linear glides of 1.0 s from the wave's timer, the last sample a
        // frame before the end; wave 2 beside wave 1's half way, at its start.
        // The layer lists the arrows in the order they came.
        std::vector<Row> rows;
        // Adds the expected x and y of one wave's three arrows to `rows`. The moments count from
        // that wave's own start, so moment 0.5 of wave 1 and moment 0 of wave 2 both fall at 1.0
        // s.
        const auto Glide_Rows = [&](int wave_number, const std::vector<double>& moments) {
            const Action_Start glide{Wave_Time(wave_number), Started_By::Timer};
            for (int k = 0; k < 3; ++k) {
                // Arrows are numbered through all waves: wave 1 has 1 to 3, wave 2 has 4 to 6. The
                // reader further down turns the number back into a position in the layer, which
                // holds only while wave 1 is still there.
                const std::string arrow = "arrow " + std::to_string(3 * (wave_number - 1) + k + 1);
                rows = Joined({rows, Move_Rows(arrow, Property::X, glide, 1.0, c.from[k].x, c.to[k].x, Linear, moments),
                               Move_Rows(arrow, Property::Y, glide, 1.0, c.from[k].y, c.to[k].y, Linear, moments)});
            }
        };
        // At a full 1.0 s wave 1 has left and the positions have shifted by three, so sampling
        // there would read wave 2's arrows under wave 1's numbers.
        Glide_Rows(1, {0.25, 0.5, 0.75, 1.0 - kFrame});
        Glide_Rows(2, {0});
        Expect_Rows(rows, [&](double t) { session.Run_To(t); }, [&](const Row& row) {
            // Takes the digits after the space, so "arrow 4" gives 4 and reads index 3, the first
            // arrow of wave 2.
            const std::size_t number = std::stoul(row.node.substr(row.node.find(' ') + 1));
            const Arrow arrow = session.Arrows().at(number - 1);
            return row.property == Property::X ? arrow.x : arrow.y;
        });
        session.Run_To(Wave_Time(1) + 1.0);
        wave = session.Arrows();
        ASSERT_EQ(wave.size(), 6u) << "wave 1 gone as wave 3 comes";
        // Wave 2 started at 1.0 s and it is now 1.5 s. Travelling left, its first arrow is at (716
        // + 307) / 2 = 511.5; travelling up or down, x stays on its column.
        EXPECT_NEAR(wave[0].x, (c.from[0].x + c.to[0].x) / 2, 1e-3) << "wave 2, halfway, is first now";
    }
}

// A swipe from the middle, judged against the travel, never the picture.
struct Swipe_Case {
    const char* what;
    int face, move;
    // This is the finger's offset from the middle, not the arrows' travel, which is `move`.
    // Heights grow upwards, so {0, 100} is a swipe up.
    engine::Vec2 travel;
    const char* line;
    bool right;
};

// The cases also fix the order of the tests: the horizontal is looked at first, so {60, 60} counts
// as right. With {51, 52} the horizontal falls short and the vertical decides, which makes it a
// swipe up.
TEST(MovingArrowsSwipe, JudgedByTheWayTheArrowsTravel) {
    const Swipe_Case cases[] = {
        {"pointing up, travelling left: left", Up, Left, {-100, 0}, "SWIPED LEFT", true},
        {"pointing up, travelling left: up follows the picture", Up, Left, {0, 100}, "SWIPED UP", false},
        {"pointing left, travelling right: right", Left, Right, {100, 0}, "SWIPED RIGHT", true},
        {"pointing left, travelling right: left follows the picture", Left, Right, {-100, 0}, "SWIPED LEFT", false},
        {"pointing right, travelling up: up", Right, Up, {0, 100}, "SWIPED UP", true},
        {"pointing up, travelling down: down", Up, Down, {0, -100}, "SWIPED DOWN", true},
        {"pointing and travelling down: down", Down, Down, {0, -100}, "SWIPED DOWN", true},
        {"travelling right: the opposite way", Right, Right, {-100, 0}, "SWIPED LEFT", false},
        {"travelling up: a diagonal past both thresholds is horizontal", Up, Up, {60, 60}, "SWIPED RIGHT", false},
        {"travelling left: left and down at once", Down, Left, {-60, -60}, "SWIPED LEFT", true},
        {"travelling down: down, the horizontal under its threshold", Left, Down, {40, -60}, "SWIPED DOWN", true},
        {"travelling right: up, the horizontal under its threshold", Right, Right, {51, 52}, "SWIPED UP", false},
    };
    for (const Swipe_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Moving_Arrows_Session session;
        session.Open_Level(3);
        session.Draw(Draws_For(c.face, c.move));
        session.Start();
        // Both marks are taken after the start, so the exact lists below hold only what the swipe
        // itself causes.
        const std::size_t sounds = session.Audio_Mark();
        const std::size_t log = session.Log_Mark();
        session.Down_At(kSwipe, kMiddle);
        EXPECT_TRUE(session.Bool("Swipe_Active"));
        session.Move_At(kJudged, {kMiddle.x + c.travel.x, kMiddle.y + c.travel.y});

        EXPECT_EQ(session.Log_Since(log), Strings{c.line});
        EXPECT_EQ(session.Int("Score"), c.right ? 10 : 0);
        EXPECT_EQ(session.Effects_Since(sounds), Strings{c.right ? "awesome.mp3" : "no_no_no.mp3"});
        const std::vector<Arrow> latest = session.Latest_Wave();
        ASSERT_EQ(latest.size(), 3u);
        // The verdict comes from the travel, but the picture shown for it still belongs to the
        // face.
        for (const Arrow& arrow : latest) EXPECT_EQ(arrow.image, Picture(c.face, c.right ? "right" : "wrong"));
        EXPECT_EQ(session.Int("Answer_Ready"), 0);
        EXPECT_FALSE(session.Bool("Swipe_Active"));
        EXPECT_EQ(session.Int("Arrow_Move"), c.move) << "new directions only 0.4 s later";
    }
}

// A judgement closes answering for 1.4 s: the draw after 0.4 s, the opening
// 1.0 s after it; the arrows turn at once and keep gliding.
TEST_F(MovingArrows, RightSwipeScoresFromTheFingersLatestPointAndDrawsAgain) {
    Begin({{Up, Left}, {Down, Right}});
    session.Down_At(kSwipe, kMiddle);
    // The next move goes from 490 to 450, only 40 units, yet it is judged because distance counts
    // from the touch-down: 512 - 450 = 62.
    session.Move_At(kSwipe + kFrame, {490, 380});  // 22 units: tracking goes on
    EXPECT_TRUE(session.Bool("Swipe_Active"));
    const std::size_t sounds = session.Audio_Mark();
    const double judged = kSwipe + 2 * kFrame;
    session.Move_At(judged, {450, 390});

    EXPECT_EQ(session.Effects_Since(sounds), Strings{"awesome.mp3"}) << "no click";
    EXPECT_FALSE(session.Bool("touch_paused")) << "no input lock";
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Node("Score_Label")["text"].string(), "10");
    const Value badge = session.Node("Result_Badge");
    EXPECT_TRUE(badge["visible"].boolean());
    EXPECT_EQ(badge["image"].string(), "Perfect.png");
    std::vector<Value> rewards = session.Nodes_With("plus_ten.png");
    ASSERT_EQ(rewards.size(), 1u);
    // The reward appears where the finger was when judged, not where it went down.
    EXPECT_EQ(rewards[0]["x"].number(), 450);
    EXPECT_EQ(rewards[0]["y"].number(), 390);
    EXPECT_EQ(rewards[0]["z"].number(), 10);
    EXPECT_FALSE(session.Node("Scroll_Sprite[1]")["visible"].boolean()) << "10 points are below one bar step";

    session.Run_To(judged + kRedraw - kFrame);
    EXPECT_EQ(session.Int("Arrow_Move"), Left);
    session.Run_To(judged + kRedraw);
    EXPECT_EQ(session.Int("Arrow_Face"), Down);
    EXPECT_EQ(session.Int("Arrow_Move"), Right);
    session.Run_To(judged + 0.5);
    rewards = session.Nodes_With("plus_ten.png");
    // The reward starts at y 390 and rises by 39, a tenth of that, to 429. After 0.5 s it is fully
    // faded but still in the layer, so it can be read here.
    EXPECT_NEAR(rewards[0]["y"].number(), 429, 1e-3) << "a tenth of the touch point's height higher";
    EXPECT_EQ(rewards[0]["opacity"].number(), 0);
    session.Run_To(judged + kReopen - kFrame);
    EXPECT_EQ(session.Int("Answer_Ready"), 0);
    session.Run_To(judged + kReopen);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
}

TEST_F(MovingArrows, WrongSwipeOnlyBuzzesAndDrawsAgain) {
    Begin({{Right, Up}, {Left, Left}});
    const std::size_t sounds = session.Audio_Mark();
    // The arrows point right but travel up, so following the picture is the mistake.
    session.Swipe_At(kSwipe, kMiddle, {100, 0});
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"no_no_no.mp3"});
    EXPECT_EQ(session.Int("Score"), 0);
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean());
    EXPECT_TRUE(session.Nodes_With("plus_ten.png").empty());
    EXPECT_EQ(session.Node("Score_Label")["text"].string(), "0");
    for (const Arrow& arrow : session.Latest_Wave()) EXPECT_EQ(arrow.image, Picture(Right, "wrong"));

    session.Run_To(kJudged + kRedraw);
    EXPECT_EQ(session.Int("Arrow_Face"), Left);
    session.Run_To(kJudged + kReopen);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    // The touch-down waits one frame after the reopening, because touches are handled before the
    // timers of the same frame. The score of 10 also shows that the earlier miss cost no points.
    session.Swipe_At(kJudged + kReopen + kFrame, kMiddle, {-100, 0});
    EXPECT_EQ(session.Int("Score"), 10) << "the new travel is judged";
}

TEST_F(MovingArrows, WrongSwipeWithTheMusicOffIsSilentAndDrawsAgain) {
    Begin({{Right, Up}, {Left, Left}});
    // Turning the music off leaves the drawer open, which the assertions below confirm before the
    // swipe closes it. The setting silences the effects too, so the empty list of sounds does not
    // mean the swipe went unjudged.
    session.Music_Off_At(2.5);
    ASSERT_EQ(session.Int("MUSIC"), 0);
    ASSERT_FALSE(session.Bool("Setting_Closed"));
    const std::size_t sounds = session.Audio_Mark();
    // The touch-down closes the open drawer and starts the swipe all the same.
    session.Swipe_At(2.6, kMiddle, {100, 0});
    EXPECT_TRUE(session.Bool("Setting_Closed"));
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Int("Answer_Ready"), 0);
    session.Run_To(2.6 + kFrame + kRedraw);
    EXPECT_EQ(session.Int("Arrow_Face"), Left);
}

TEST_F(MovingArrows, OnlyTheLatestWaveTurnsAndWavesBeforeTheNewDrawKeepTheOldDirections) {
    Begin({{Up, Left}, {Down, Right}});
    session.Swipe_At(kSwipe, kMiddle, {-100, 0});
    // Waves 2 (1.0 s) and 3 (1.5 s) are on screen; wave 3 is the latest.
    std::vector<Arrow> arrows = session.Arrows();
    // Wave 1 left at 1.5 s as wave 3 came, so indices 0 to 2 are wave 2 and 3 to 5 are wave 3.
    ASSERT_EQ(arrows.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(arrows[i].image, Picture(Up, "moving")) << "the older wave";
    for (int i = 3; i < 6; ++i) EXPECT_EQ(arrows[i].image, Picture(Up, "right")) << "the latest wave";

    // Wave 4 comes before the new draw: the old face and travel.
    session.Run_To(Wave_Time(4));
    arrows = session.Arrows();
    // Wave 2 has gone in this frame, which moves the turned wave 3 to the front. Halfway from 716
    // to 307 it stands at 511.5, just left of the 512 checked below.
    ASSERT_EQ(arrows.size(), 6u);
    EXPECT_EQ(arrows[0].image, Picture(Up, "right")) << "a turned wave keeps its picture";
    EXPECT_LT(arrows[0].x, 512) << "and its glide, halfway left";
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(arrows[i].image, Picture(Up, "moving"));
        EXPECT_EQ(arrows[i].x, 716) << "travelling left from the right column";
    }
    // Drawn at 2.0 s + 1 frame: wave 5 shows the new directions, wave 4 keeps its own.
    session.Run_To(Wave_Time(5));
    arrows = session.Arrows();
    ASSERT_EQ(arrows.size(), 6u);
    EXPECT_EQ(arrows[0].image, Picture(Up, "moving"));
    EXPECT_NEAR(arrows[0].x, (716 + 307) / 2.0, 1e-3);
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(arrows[i].image, Picture(Down, "moving"));
        EXPECT_EQ(arrows[i].x, 307) << "travelling right from the left column";
    }
    // Answering reopens after wave 4 has gone: every wave on screen is new.
    session.Run_To(kJudged + kReopen);
    ASSERT_EQ(session.Int("Answer_Ready"), 1);
    // The reopening falls one frame after 3.0 s, when wave 4 left and wave 6 came. Waves 5 and 6
    // remain, both made after the new draw.
    ASSERT_EQ(session.Arrows().size(), 6u);
    Expect_All_Moving(Down);
}

TEST_F(MovingArrows, TheBadgeOfARightSwipeGoesWithTheNextWave) {
    // One pair is enough, because the test ends at 2.0 s and the redraw is due one frame later, at
    // 1.6 s + 0.4 s + 1 frame.
    Begin({{Left, Up}});
    session.Swipe_At(kSwipe, kMiddle, {0, 100});
    ASSERT_TRUE(session.Node("Result_Badge")["visible"].boolean());
    // Nothing hides the badge before the wave comes, so it stays for about 0.4 s here; a judgement
    // right before a wave would show it for less.
    session.Run_To(Wave_Time(4) - kFrame);
    EXPECT_TRUE(session.Node("Result_Badge")["visible"].boolean());
    session.Run_To(Wave_Time(4));
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean());
}

TEST_F(MovingArrows, AnswersLockNothingClickNothingAndLogOnlyTheSwipe) {
    Begin({{Up, Up}, {Up, Down}, {Up, Left}});
    const std::size_t log = session.Log_Mark();
    const std::size_t sounds = session.Audio_Mark();
    session.Swipe_At(kSwipe, kMiddle, {0, 100});
    EXPECT_FALSE(session.Bool("touch_paused"));
    // A tap while answering is closed reaches the level at once.
    session.Down_At(kSwipe + 0.1, {300, 600});
    session.Up_At(kSwipe + 0.1 + kFrame, {300, 600});
    EXPECT_EQ(session.State()["Touch_Pos"][0].number(), 300);
    // The second draw travels down, so repeating the swipe up is now wrong. This gives one sound
    // of each kind and leaves the score at 10.
    const double second = kJudged + kReopen + kFrame;
    session.Swipe_At(second, kMiddle, {0, 100});
    session.Open_Drawer_At(second + 0.2);  // the drawer's toggle writes no line either
    EXPECT_EQ(session.Log_Since(log), (Strings{"SWIPED UP", "SWIPED UP"})) << "no line at touch ends";
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"awesome.mp3", "no_no_no.mp3", "Button.mp3"}));
    EXPECT_EQ(session.Int("Score"), 10);
}

TEST_F(MovingArrows, JudgedInTheFirstFramePastTheThresholdAndNeverAgain) {
    Begin({{Up, Left}, {Up, Left}});
    const std::size_t log = session.Log_Mark();
    session.Down_At(kSwipe, kMiddle);
    // These are offsets from the touch-down, not steps from one move to the next. The horizontal
    // threshold lies between 51 and 52 units on this screen.
    const float steps[] = {-20, -40, -51};
    double t = kSwipe;
    for (const float dx : steps) {
        t += kFrame;
        session.Move_At(t, {kMiddle.x + dx, kMiddle.y});
        EXPECT_TRUE(session.Log_Since(log).empty()) << dx;
        EXPECT_TRUE(session.Bool("Swipe_Active"));
    }
    t += kFrame;
    session.Move_At(t, {kMiddle.x - 52, kMiddle.y});
    EXPECT_EQ(session.Log_Since(log), Strings{"SWIPED LEFT"});
    EXPECT_EQ(session.Int("Score"), 10);

    // The finger goes on moving, across the reopening and far past it.
    const double reopen = t + kReopen;
    // The finger moves left at 300 units a second without lifting, until 1.0 s after the
    // reopening. It is far past the threshold all that time, so only the end of tracking at the
    // first judgement keeps it from scoring again.
    for (double m = t + kFrame; m < reopen + 1.0; m += 0.1) {
        session.Move_At(m, {kMiddle.x - 52 - static_cast<float>((m - t) * 300), kMiddle.y});
    }
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_EQ(session.Log_Since(log), Strings{"SWIPED LEFT"}) << "a touch is judged at most once";
    EXPECT_EQ(session.Int("Score"), 10);
}

TEST_F(MovingArrows, TouchUpBeforeTheThresholdEndsTrackingWithoutAJudgement) {
    Begin({{Up, Left}});
    const std::size_t log = session.Log_Mark();
    const std::size_t sounds = session.Audio_Mark();
    session.Down_At(kSwipe, kMiddle);
    // 30 units is short of the threshold, so the swipe is still undecided when the finger lifts.
    session.Move_At(kSwipe + kFrame, {kMiddle.x - 30, kMiddle.y});
    session.Up_At(kSwipe + 2 * kFrame, {kMiddle.x - 30, kMiddle.y});
    EXPECT_FALSE(session.Bool("Swipe_Active"));
    // Another finger's moves feed the end point, but nothing is tracked.
    session.Down_At(kSwipe + 0.1, {100, 700}, 1);
    session.Move_At(kSwipe + 0.2, {kMiddle.x - 300, kMiddle.y}, 1);
    session.Run_To(kSwipe + 0.5);
    // The end point becomes 512 - 300 = 212 although no swipe is active: moves are fed while
    // answering and input are open, whichever finger makes them. Had the lifted swipe stayed
    // active, this move would have been judged.
    EXPECT_EQ(session.State()["Swipe_End"][0].number(), kMiddle.x - 300);
    EXPECT_TRUE(session.Log_Since(log).empty());
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
}

TEST_F(MovingArrows, TouchDownWhileAnsweringIsClosedIsNeverJudgedEvenAfterItReopens) {
    Begin({{Up, Left}, {Up, Left}});
    session.Swipe_At(kSwipe, kMiddle, {-100, 0});
    const double reopen = kJudged + kReopen;
    // Down in the area 0.3 s into the closed time, moving on past the reopening.
    session.Down_At(kJudged + 0.3, {600, 300});
    session.Move_At(kJudged + 0.35, {550, 300});
    EXPECT_EQ(session.State()["Swipe_End"][0].number(), 412) << "moves are not fed while answering is closed";
    // By the last moves the finger is near x 420, some 90 units left of the old start at 512. That
    // would pass the threshold, so the score stays at 10 only because the swipe is inactive.
    for (double m = kJudged + 0.4; m < reopen + 0.5; m += 0.1) {
        session.Move_At(m, {600 - static_cast<float>((m - kJudged) * 100), 300});
    }
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_FALSE(session.Bool("Swipe_Active"));
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.State()["Swipe_Start"][0].number(), kMiddle.x) << "the closed touch-down set nothing";
    // A touch-down in the frame answering reopens comes before it.
    session.Up_At(reopen + 0.6, {400, 300});
    const double again = reopen + 1.0;
    session.Run_To(again);
    ASSERT_EQ(session.Int("Answer_Ready"), 1);
    session.Down_At(again + kFrame, kMiddle);
    session.Move_At(again + 2 * kFrame, {400, 384});
    // Lifting and touching down again after the reopening is what makes a new swipe possible.
    EXPECT_EQ(session.Int("Score"), 20) << "lift and swipe again";
}

TEST_F(MovingArrows, TouchDownInTheFrameAnsweringOpensIsNotTracked) {
    Begin({{Up, Left}, {Up, Left}});
    session.Swipe_At(kSwipe, kMiddle, {-100, 0});
    const double reopen = kJudged + kReopen;
    session.Down_At(reopen, kMiddle);
    // Answering is open by now and the finger is 112 units to the left, but the touch-down came
    // before the opening in its frame and set no start.
    session.Move_At(reopen + kFrame, {400, 384});
    EXPECT_EQ(session.Int("Score"), 10);
    session.Up_At(reopen + 2 * kFrame, {400, 384});
    session.Swipe_At(reopen + 3 * kFrame, kMiddle, {-100, 0});
    EXPECT_EQ(session.Int("Score"), 20);
}

TEST_F(MovingArrows, TouchDownBeforeInputOpensIsNeverJudged) {
    Begin({{Up, Left}});
    // Answering is open from 1.4 s, input only from 1.5 s.
    session.Down_At(kInput_Open - 2 * kFrame, kMiddle);
    session.Move_At(kInput_Open + kFrame, {300, 384});
    session.Move_At(kInput_Open + 0.2, {200, 384});
    EXPECT_FALSE(session.Bool("Swipe_Active"));
    EXPECT_EQ(session.Int("Score"), 0);
    // A judgement would have closed answering, so the 1 confirms that the early touch was not
    // judged at all, not even as wrong.
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    session.Up_At(kInput_Open + 0.3, {200, 384});
    session.Swipe_At(kInput_Open + 0.4, kMiddle, {-100, 0});
    EXPECT_EQ(session.Int("Score"), 10);
}

TEST_F(MovingArrows, TouchDownOutsideTheAreaIsNeverJudgedWhereverItMoves) {
    Begin({{Up, Left}});
    const std::size_t log = session.Log_Mark();
    session.Down_At(kSwipe, {150, 384});
    // The finger enters the area and then makes large moves both ways, but tracking depends on
    // where it went down, and x 150 is left of the area's edge at 256.
    session.Move_At(kSwipe + kFrame, {512, 384});
    session.Move_At(kSwipe + 2 * kFrame, {300, 384});
    session.Move_At(kSwipe + 3 * kFrame, {512, 100});
    EXPECT_FALSE(session.Bool("Swipe_Active"));
    EXPECT_TRUE(session.Log_Since(log).empty());
    EXPECT_EQ(session.Int("Score"), 0);
}

// The area is 0.25 W to 0.8 W across and 0.1 H to 0.8 H up, bounds included:
// 256 to 819.2 and 76.8 to 614.4 on 1024 x 768. A touch's height comes
// through the view's flip, so the y bounds are probed a hair either side.
struct Area_Case {
    engine::Vec2 down;
    bool starts;
};

TEST(MovingArrowsSwipeArea, OnlyATouchDownInsideTheAreaStartsASwipe) {
    const Area_Case cases[] = {
        {{256, 384}, true},      {{255.99f, 384}, false}, {{819.2f, 384}, true},   {{819.21f, 384}, false},
        {{512, 76.81f}, true},   {{512, 76.79f}, false},  {{512, 614.39f}, true},  {{512, 614.41f}, false},
        {{256, 76.81f}, true},   {{819.2f, 614.39f}, true}, {{900, 700}, false},   {{62, 184}, false},
    };
    for (const Area_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.down.x) + ", " + std::to_string(c.down.y));
        Moving_Arrows_Session session;
        session.Open_Level(3);
        session.Draw(Draws_For(Up, Left));
        session.Start();
        session.Down_At(kSwipe, c.down);
        EXPECT_EQ(session.Bool("Swipe_Active"), c.starts);
        // Moving 100 left matches the travel, so every tracked touch scores. From x 256 the finger
        // ends at 156, outside the area, and still counts: only the touch-down has to be inside.
        session.Move_At(kJudged, {c.down.x - 100, c.down.y});
        EXPECT_EQ(session.Int("Score"), c.starts ? 10 : 0);
        EXPECT_EQ(session.Int("Answer_Ready"), c.starts ? 0 : 1);
    }
}

TEST_F(MovingArrows, ANewTouchDownInTheAreaStartsTheSwipeAfresh) {
    Begin({{Up, Up}});
    session.Down_At(kSwipe, kMiddle);
    session.Move_At(kSwipe + kFrame, {512, 424});  // 40 up
    session.Up_At(kSwipe + 2 * kFrame, {512, 424});
    // The start moves from y 384 to 300. Measured from the old start, the last move to 352 would
    // be 32 down and undecided; from the new one it is 52 up and judged.
    session.Down_At(kSwipe + 0.1, {512, 300});
    EXPECT_EQ(session.State()["Swipe_Start"][1].number(), 300);
    session.Move_At(kSwipe + 0.1 + kFrame, {512, 340});  // 40 up from the new start
    EXPECT_TRUE(session.Bool("Swipe_Active"));
    session.Move_At(kSwipe + 0.1 + 2 * kFrame, {512, 352});
    EXPECT_EQ(session.Int("Score"), 10);
}

TEST_F(MovingArrows, SecondFingerRestartsTheSwipeAndNothingIsJudgedTwice) {
    Begin({{Up, Left}, {Up, Left}});
    const std::size_t log = session.Log_Mark();
    session.Down_At(kSwipe, kMiddle, 0);
    // All fingers share one start point. Finger 0's next move, to x 470, is only 42 from its own
    // start but 130 from this one, so it is judged at once. It is also 84 higher, but the
    // horizontal is looked at first.
    session.Down_At(kSwipe + kFrame, {600, 300}, 1);
    EXPECT_EQ(session.State()["Swipe_Start"][0].number(), 600) << "a second finger starts afresh";
    // Finger 0's move counts against finger 1's start: 130 to the left.
    session.Move_At(kSwipe + 2 * kFrame, {470, 384}, 0);
    EXPECT_EQ(session.Log_Since(log), Strings{"SWIPED LEFT"});
    // Both fingers go on, lift, and stray events follow.
    session.Move_At(kSwipe + 3 * kFrame, {100, 300}, 1);
    session.Up_At(kSwipe + 4 * kFrame, {100, 300}, 1);
    session.Up_At(kSwipe + 5 * kFrame, {470, 384}, 0);
    // Finger 0 is lifted a second time, and fingers 3 and 4 never went down. None of these events
    // may change the tracking or the log.
    session.Up_At(kSwipe + 6 * kFrame, {470, 384}, 0);
    session.Move_At(kSwipe + 7 * kFrame, {900, 100}, 3);
    session.Up_At(kSwipe + 8 * kFrame, {900, 100}, 4);
    // Answering reopened about 1.4 s after the judgement, so this wait leaves time for a late
    // second judgement to show.
    session.Run_To(kSwipe + 3.0);
    EXPECT_EQ(session.Log_Since(log), Strings{"SWIPED LEFT"});
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_FALSE(session.Bool("Swipe_Active"));
}

TEST_F(MovingArrows, APlayerWhoNeverSwipesSeesOneFaceAndTravelUntilTimeUp) {
    Begin({{Down, Right}});
    // 120 waves at 0.5 s each cover the whole 60 s. The checks use ASSERT so that a fault stops at
    // the first bad wave instead of repeating for all later ones.
    for (int k = 1; k <= 120; ++k) {
        session.Run_To(Wave_Time(k));
        const std::vector<Arrow> latest = session.Latest_Wave();
        ASSERT_EQ(latest.size(), 3u) << "wave " << k;
        ASSERT_EQ(latest[0].image, Picture(Down, "moving")) << "wave " << k;
        ASSERT_EQ(latest[0].x, 307) << "wave " << k;
        ASSERT_EQ(latest[2].y, 499) << "wave " << k;
    }
    EXPECT_EQ(session.Int("Time_Left"), 0) << "the last wave comes with the last tick";
    session.Run_To(60.0 + kFrame);
    ASSERT_EQ(session.Int("Play_State"), 20);
    session.Run_To(60.5);
    // Wave 119, from 59.5 s, has just left, and no wave came at 60.5 s because the level had
    // ended. That leaves wave 120 alone until 61.0 s.
    EXPECT_EQ(session.Arrows().size(), 3u) << "the last wave glides on under the popup";
    session.Run_To(61.0);
    EXPECT_TRUE(session.Arrows().empty());
    session.Run_To(65.0);
    EXPECT_TRUE(session.Arrows().empty()) << "no wave after time up";
    EXPECT_EQ(session.Node("Final_Score_Label")["text"].string(), "0");
    // Level 4 is open even though the score is 0, both in the store and in the level's own field.
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_4_KEY"), 1);
    EXPECT_EQ(session.Int("LEVEL_UNLOCK_4"), 1);
}

TEST_F(MovingArrows, SwipeInTheFrameOfTheLastTickCountsAndNoneAfterTimeUp) {
    Begin({{Up, Left}, {Up, Left}});
    // The last tick comes at 60 s and time up in the frame after; touches and
    // the judge come first in a frame, so a move in the frame of time up is
    // still judged, one in the frame after it is not.
    session.Down_At(60.0, kMiddle);
    session.Move_At(60.0 + kFrame, {400, 384});
    // The move is judged while `Play_State` is still 1, and time up sets it to 20 later in the
    // same frame, so both hold once the frame is over.
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Int("Play_State"), 20);
    Moving_Arrows_Session late;
    late.Open_Level(3);
    late.Draw(Draws_For(Up, Left));
    late.Start();
    // The touch-down also comes before time up in its frame and is accepted. The matching move
    // arrives one frame later, meets `Play_State` 20 and leaves the swipe tracked but undecided.
    late.Down_At(60.0 + kFrame, kMiddle);
    late.Move_At(60.0 + 2 * kFrame, {400, 384});
    late.Run_To(62);
    EXPECT_EQ(late.Int("Score"), 0);
    EXPECT_TRUE(late.Bool("Swipe_Active")) << "tracked, but its moves are not fed any more";
}

}  // namespace
}  // namespace moving_arrows_test
