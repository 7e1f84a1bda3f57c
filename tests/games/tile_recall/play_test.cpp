// Level 1, Tile Recall, played through the real app on the headless driver:
// the board, the patterns and their timing, and rounds judged tap by tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "session.h"
#include "support/timeline.h"

namespace tile_recall_test {
namespace {

using namespace test_support::timeline;
using test_support::Linear;
using Strings = std::vector<std::string>;
using Tiles = std::set<int>;

// From a deciding tap: the round is cleared, the next pattern lights, input opens.
constexpr double kCleared = 0.5;
// The board is cleared at 0.5 s, so it stays dark for another half second before this pattern
// lights.
constexpr double kNext_Lit = 1.0;
// The pattern is lit from 1.0 to 1.3 s. A tap in the very frame input opens is still ignored,
// which is why the tests add at least one kFrame to this moment before they tap.
constexpr double kNext_Open = 1.3;

// Every TEST_F gets a fresh session with level 1 open but not started. A test queues the patterns
// it needs before it calls Start, and the times it uses afterwards count from that start.
class TileRecall : public ::testing::Test {
protected:
    void SetUp() override { session.Open_Level(1); }

    Tile_Recall_Session session;
};

// Opens the level at four screen sizes, 4:3 and 16:9, and expects each tile at its design point
// multiplied by that screen's own Scale_X and Scale_Y.
TEST(TileRecallBuild, NineBlueTilesAtTheirDesignPointsAndApart) {
    struct Screen {
        int w, h;
    };
    const Screen screens[] = {{1024, 768}, {1280, 720}, {2048, 1536}, {960, 720}};
    // Indexed by tile number. Entry 0 is a filler because tiles count from 1. Tiles 1 to 3 are the
    // top row, since y grows upwards.
    const float design[10][2] = {{0, 0},     {332, 528}, {512, 528}, {692, 528}, {332, 348},
                                 {512, 348}, {692, 348}, {332, 170}, {512, 170}, {692, 170}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h));
        Tile_Recall_Session session(screen.w, screen.h);
        session.Open_Level(1);
        const Value state = session.State();
        const double sx = state["Scale_X"].number(), sy = state["Scale_Y"].number();
        struct Box {
            double left, right, bottom, top;
        };
        std::vector<Box> boxes;
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE("tile " + std::to_string(k));
            const Value* tile = Find_Node(state["nodes"], Tile_Name(k));
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ((*tile)["image"].string(), kBlue);
            EXPECT_NEAR((*tile)["x"].number(), design[k][0] * sx, 1e-3);
            EXPECT_NEAR((*tile)["y"].number(), design[k][1] * sy, 1e-3);
            EXPECT_EQ((*tile)["sx"].number(), sx);
            EXPECT_EQ((*tile)["sy"].number(), sy);
            EXPECT_EQ((*tile)["z"].number(), 5);
            EXPECT_TRUE((*tile)["visible"].boolean());
            EXPECT_EQ((*tile)["opacity"].number(), 255);
            // The node's w and h do not include the scale, so it is applied here before halving.
            // At scale 1 a tile 160 wide at x 512 has hw 80 and spans 432 to 592.
            const double hw = (*tile)["w"].number() * sx / 2, hh = (*tile)["h"].number() * sy / 2;
            boxes.push_back({(*tile)["x"].number() - hw, (*tile)["x"].number() + hw, (*tile)["y"].number() - hh,
                             (*tile)["y"].number() + hh});
        }
        // One touch must never judge two tiles.
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // The comparisons are strict, so two boxes that share an edge count as
                // overlapping. A touch on an edge belongs to the tile, and a shared edge would
                // therefore belong to two.
                const bool apart = boxes[a].right < boxes[b].left || boxes[b].right < boxes[a].left ||
                                   boxes[a].top < boxes[b].bottom || boxes[b].top < boxes[a].bottom;
                EXPECT_TRUE(apart) << "tiles " << a + 1 << " and " << b + 1 << " overlap";
            }
        }
        // 10 is the state of an opened level that still waits for its start tap. The tap turns it
        // to 0, input closed, and it becomes 1 when input opens.
        EXPECT_EQ(state["Play_State"].number(), 10);
        for (const char* field : {"Tile_Hits", "Tile_Misses", "Round_Decided"}) EXPECT_EQ(state[field].number(), 0);
        for (const char* field : {"Tile_Target", "Tile_Tapped"}) {
            ASSERT_EQ(state[field].size(), 9u) << field;
            for (const Value& v : state[field].array()) EXPECT_EQ(v.number(), 0) << field;
        }
        EXPECT_EQ(Find_Node(state["nodes"], "Play_Rect_5"), nullptr) << "level 1 has no fifth frame";
        EXPECT_EQ(Find_Node(state["nodes"], "Start_Title")->find("image")->string(), "L1_start.png");
        EXPECT_EQ(Find_Node(state["nodes"], "Max_Score_Label")->find("text")->string(), "220");
    }
}

TEST_F(TileRecall, PatternLightsOneSecondAfterTheStartAndGoesDarkAsInputOpens) {
    // Pattern 1 is {1, 2, 3}, the first of the 84 sets.
    session.Patterns({1});
    session.Start();
    EXPECT_EQ(session.Int("Play_State"), 0) << "the start tap closes input";
    EXPECT_EQ(session.Int("Game_Started"), 1);

    // Each change is checked one frame before it is due and again in the frame it is due, so being
    // early or late by a single frame fails the test.
    session.Run_To(kFirst_Lit - kFrame);
    EXPECT_TRUE(session.Tiles_With(kYellow).empty());
    session.Run_To(kFirst_Lit);
    EXPECT_EQ(session.Tiles_With(kYellow), (Tiles{1, 2, 3}));
    EXPECT_EQ(session.Int("Time_Left"), 59) << "with the clock's first tick";
    // The targets are set by the time the tiles light: 1 for a tile of the pattern, 0 for any
    // other.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(session.Int("Tile_Target", k), k <= 3 ? 1 : 0) << "tile " << k;
    EXPECT_EQ(session.Int("Play_State"), 0);

    session.Run_To(kFirst_Open - kFrame);
    EXPECT_EQ(session.Tiles_With(kYellow), (Tiles{1, 2, 3}));
    EXPECT_EQ(session.Int("Play_State"), 0);
    session.Run_To(kFirst_Open);
    EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u) << "shown for 0.3 s";
    EXPECT_EQ(session.Int("Play_State"), 1);
    EXPECT_EQ(session.Int("Tile_Target", 1), 1) << "the targets stay";

    // Five seconds is far longer than the 1.0 s between a deciding tap and the next pattern, so a
    // pattern that came without a tap would have shown by now.
    session.Run_To(kFirst_Open + 5);
    EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u) << "no further pattern until the round is decided";
    EXPECT_EQ(session.Int("Play_State"), 1);
}

TEST_F(TileRecall, StartTapOnTheEighthTileIsNotJudged) {
    // The start button lies over tile 8's box.
    session.Start();
    session.Run_To(0.45);
    EXPECT_EQ(session.Int("Tile_Tapped", 8), 0);
    EXPECT_EQ(session.Node(Tile_Name(8))["sx"].number(), 1) << "no pulse";
    EXPECT_FALSE(session.State()["touch_paused"].boolean()) << "no lock";
    EXPECT_EQ(session.Int("Play_State"), 0);
}

// A round of pattern {1, 2, 3}, tap by tap.
struct Round_Case {
    // Names the case in failure messages through SCOPED_TRACE.
    const char* what;
    std::vector<int> taps;  // the last one decides the round
    // Three hits earn 20 points with no miss and 15 with one miss; a second miss ends the round
    // with 0.
    int points;
    const char* badge;      // nullptr: hidden
    const char* last_sound; // after the click of the deciding tap; nullptr: none
};

TEST_F(TileRecall, RoundEndsAtTheThirdRightOrTheSecondWrongTap) {
    // The cases share one session and the score carries over, so their order matters: the total
    // runs 20, 35, 50 and then stays at 50 through the three failed rounds.
    const Round_Case cases[] = {
        {"right, right, right", {1, 2, 3}, 20, "Perfect.png", "awesome.mp3"},
        {"right, wrong, right, right", {1, 5, 2, 3}, 15, "Good.png", "awesome.mp3"},
        {"wrong, then three right", {9, 3, 1, 2}, 15, "Good.png", "awesome.mp3"},
        {"right, right, wrong, wrong", {1, 2, 5, 6}, 0, nullptr, "no_no_no.mp3"},
        {"wrong, wrong", {8, 9}, 0, nullptr, "no_no_no.mp3"},
        {"wrong, right, wrong", {4, 3, 7}, 0, nullptr, "no_no_no.mp3"},
    };
    // Each round is followed by pattern {1, 2, 3} again.
    std::vector<int> patterns(std::size(cases) + 1, 1);
    // Six cases need seven draws, because the loop also waits for the pattern that follows the
    // last round.
    session.Patterns(patterns);
    session.Start();
    // The moment input opens for the current round. Each pass moves it on to 1.3 s after its own
    // deciding tap.
    double open = kFirst_Open;
    int score = 0;
    for (const Round_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Tiles pattern{1, 2, 3};
        // A reward that has risen stays in the scene as a transparent node, so the counts are
        // taken before the round and compared by how much they grew.
        const std::size_t plus_20 = session.Nodes_With("plus_20.png").size();
        const std::size_t plus_15 = session.Nodes_With_Text("+15").size();
        double t = open + kFrame;
        // Every tap but the last must leave the round undecided and the score untouched. kTap_Gap
        // carries each tap past the lock that the previous judged tap set.
        for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) {
            session.Tap_At(t, session.Tile(c.taps[i]));
            ASSERT_EQ(session.Int("Play_State"), 1) << "not decided after tap " << i + 1;
            ASSERT_EQ(session.Int("Score"), score);
            t += kTap_Gap;
        }
        const std::size_t sounds = session.Audio_Mark();
        // The finger goes down and stays down here, so the checks below see the state the deciding
        // tap itself produced. The release follows further on, before time runs forward.
        session.Down_At(t, session.Tile(c.taps.back()));
        const double decided = t;
        score += c.points;

        // The click always comes first, then the verdict's sound, and nothing else may play.
        Strings expected{"Button.mp3"};
        if (c.last_sound) expected.push_back(c.last_sound);
        EXPECT_EQ(session.Effects_Since(sounds), expected);
        EXPECT_EQ(session.Int("Score"), score);
        EXPECT_EQ(session.Node("Score_Label")["text"].string(), std::to_string(score));
        EXPECT_EQ(session.Int("Play_State"), 0);
        const Value badge = session.Node("Result_Badge");
        EXPECT_EQ(badge["visible"].boolean(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(badge["image"].string(), c.badge);
        }
        EXPECT_EQ(session.Nodes_With("plus_20.png").size(), plus_20 + (c.points == 20 ? 1 : 0));
        EXPECT_EQ(session.Nodes_With_Text("+15").size(), plus_15 + (c.points == 15 ? 1 : 0));

        // Right taps yellow, wrong ones marked, the rest dark, until the round is cleared.
        Tiles right, wrong;
        // Sorts the taps by whether the pattern holds them. Taps {1, 5, 2, 3} give right {1, 2, 3}
        // and wrong {5}.
        for (const int k : c.taps) (pattern.count(k) ? right : wrong).insert(k);
        session.Up(session.Tile(c.taps.back()));
        session.Run_To(decided + kCleared - kFrame);
        // Targets the player never reached are not revealed: after {8, 9} no tile is yellow,
        // although 1, 2 and 3 were the pattern.
        EXPECT_EQ(session.Tiles_With(kYellow), right);
        EXPECT_EQ(session.Tiles_With(kWrong), wrong);
        EXPECT_EQ(session.Int("Round_Decided"), 1);

        // The clear must reset everything a round leaves behind. A leftover hit or miss would
        // decide the next round too early, and a leftover tapped flag would make its tile ignore
        // taps.
        session.Run_To(decided + kCleared);
        EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u);
        EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean());
        const Value state = session.State();
        for (const char* field : {"Tile_Target", "Tile_Tapped"}) {
            for (const Value& v : state[field].array()) EXPECT_EQ(v.number(), 0) << field;
        }
        EXPECT_EQ(state["Tile_Hits"].number(), 0);
        EXPECT_EQ(state["Tile_Misses"].number(), 0);
        EXPECT_EQ(state["Round_Decided"].number(), 0);

        session.Run_To(decided + kNext_Lit - kFrame);
        EXPECT_TRUE(session.Tiles_With(kYellow).empty());
        session.Run_To(decided + kNext_Lit);
        EXPECT_EQ(session.Tiles_With(kYellow), pattern);
        session.Run_To(decided + kNext_Open - kFrame);
        EXPECT_EQ(session.Int("Play_State"), 0);
        session.Run_To(decided + kNext_Open);
        EXPECT_EQ(session.Int("Play_State"), 1);
        // The next case is timed from this round's deciding tap, not from the start, because the
        // rounds differ in their number of taps.
        open = decided + kNext_Open;
    }
}

// A reward's rise from the touch point at `touched`: to a tenth of its
// height higher in 0.5 s, opaque until the rise ends and transparent then.
std::vector<Row> Rise_Rows(const std::string& reward, double touched, engine::Vec2 from) {
    // The rise is timed from the touch that set it off. For a touch at y 528 the end is 580.8, and
    // halfway, at 0.25 s, the reward is at 554.4.
    const Action_Start rise{touched, Started_By::Touch};
    // The last two moments are the final frame of the rise and its end, which pins the jump from
    // opaque to transparent to one frame.
    const std::vector<double> moments = {0.1, 0.25, 0.4, 0.5 - kFrame, 0.5};
    std::vector<Row> rows = Move_Rows(reward, Property::Y, rise, 0.5, from.y, from.y * 1.1, Linear, moments);
    // X must stay at the touch point throughout, so the reward moves straight up.
    for (const double e : moments) {
        rows.push_back({reward, Property::X, rise.After(e), from.x});
        rows.push_back({reward, Property::Opacity, rise.After(e), e < 0.5 ? 255.0 : 0.0});
    }
    return rows;
}

TEST_F(TileRecall, RewardsRiseFromTheTouchPointAndVanish) {
    session.Patterns({1, 1});
    session.Start();
    // A clean round ends on tile 3, a round with one miss on tile 2.
    const double perfect = session.Tap_Tiles(kFirst_Open + kFrame, {1, 2, 3});
    const engine::Vec2 at3 = session.Tile(3), at2 = session.Tile(2);
    // These rows cover the first 0.5 s after the tap, so they are checked before the next round's
    // taps, which come more than 1.3 s after it.
    Expect_Rows(session, Rise_Rows("plus_20.png", perfect, at3));
    // Hit, miss, hit leaves the round open at two hits and one miss. The tap on tile 2 one gap
    // later is the third hit and earns 15.
    const double good = session.Tap_Tiles(perfect + kNext_Open + kFrame, {1, 9, 3}) + kTap_Gap;
    session.Down_At(good, at2);

    // The first reward ended its rise long ago but is still a node, at its end height with opacity
    // 0.
    std::vector<Value> plus_20 = session.Nodes_With("plus_20.png");
    ASSERT_EQ(plus_20.size(), 1u);
    EXPECT_EQ(plus_20[0]["x"].number(), at3.x);
    EXPECT_NEAR(plus_20[0]["y"].number(), at3.y * 1.1, 1e-3) << "risen by a tenth of its height";
    EXPECT_EQ(plus_20[0]["opacity"].number(), 0);
    EXPECT_EQ(plus_20[0]["z"].number(), 10);
    EXPECT_EQ(plus_20[0]["sx"].number(), 1);

    std::vector<Value> plus_15 = session.Nodes_With_Text("+15");
    ASSERT_EQ(plus_15.size(), 1u);
    const Value& label = plus_15[0];
    EXPECT_EQ(label["x"].number(), at2.x);
    // The label may already have moved a little in the frame of the tap. It climbs 52.8 units in
    // 0.5 s, so 2 units allow for about 0.019 s of the rise.
    EXPECT_GE(label["y"].number(), at2.y) << "rises from the touch point";
    EXPECT_LT(label["y"].number(), at2.y + 2);
    EXPECT_EQ(label["opacity"].number(), 255);
    EXPECT_EQ(label["z"].number(), 10);
    EXPECT_EQ(label["font_size"].number(), 50);
    EXPECT_EQ(label["color"][0].number(), 0);
    EXPECT_EQ(label["color"][1].number(), 255);
    EXPECT_EQ(label["color"][2].number(), 0);
    Expect_Rows(session, Rise_Rows("+15", good, at2));
    EXPECT_EQ(session.Node("Score_Label")["text"].string(), "35");
}

TEST_F(TileRecall, TappedTilePulsesToNineTenthsAndShowsItsJudgement) {
    session.Patterns({1});
    session.Start();
    const double t = kFirst_Open + kFrame;
    session.Down_At(t, session.Tile(2));
    EXPECT_EQ(session.Node(Tile_Name(2))["image"].string(), kYellow);
    // Down to 0.9, not up to 1.1, and back in 0.4 s.
    Expect_Rows(session, Pulse_Rows(Tile_Name(2), {t, Started_By::Touch}, {0.2, 1, 0.9, 1}));

    // 0.45 s later both the lock and the 0.4 s pulse of tile 2 are over, so this tap is judged on
    // its own.
    session.Tap_At(t + 0.45, session.Tile(6));
    EXPECT_EQ(session.Node(Tile_Name(6))["image"].string(), kWrong);
    EXPECT_EQ(session.Int("Tile_Hits"), 1);
    EXPECT_EQ(session.Int("Tile_Misses"), 1);
    // A judged tile's target turns to 2 whether the tap was right or wrong: tile 2 goes from 1 to
    // 2, tile 6 from 0 to 2. Afterwards the value no longer tells whether the tile belonged to the
    // pattern.
    EXPECT_EQ(session.Int("Tile_Target", 2), 2);
    EXPECT_EQ(session.Int("Tile_Target", 6), 2);
}

TEST_F(TileRecall, TouchJudgesTheTileWhoseBoxHoldsItEdgesIncluded) {
    struct Touch_Case {
        float x, y;
        int tile;  // 0: between tiles
    };
    // Tiles 160 wide: tile 5 spans 432-592 by 268-428, tile 6 starts at 612,
    // tile 2 at 448 and tile 8 ends at 250.
    const Touch_Case cases[] = {
        {592, 348, 5}, {593, 348, 0}, {611, 348, 0}, {612, 340, 6}, {512, 438, 0}, {512, 259, 0}, {500, 448, 2},
    };
    // The three touches that hit a tile land on 5, 6 and 2, just this pattern, so the round stays
    // open until the last case.
    session.Patterns({40});  // {2, 5, 6}
    session.Start();
    double t = kFirst_Open + kFrame;
    int tapped = 0;
    for (const Touch_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const std::size_t sounds = session.Audio_Mark();
        session.Tap_At(t, {c.x, c.y});
        if (c.tile != 0) ++tapped;
        // A touch between tiles makes no sound at all, while a judged one must at least click.
        EXPECT_EQ(session.Effects_Since(sounds).empty(), c.tile == 0);
        int flags = 0;
        // The sum shows that no other tile was flagged. Together with the check of c.tile below it
        // proves that exactly the expected tile took the touch.
        for (int k = 1; k <= 9; ++k) flags += session.Int("Tile_Tapped", k);
        EXPECT_EQ(flags, tapped);
        if (c.tile != 0) {
            EXPECT_EQ(session.Int("Tile_Tapped", c.tile), 1);
        }
        t += kTap_Gap;
    }
    // 20 and not 15 or 0: the four touches between tiles were not counted as misses.
    EXPECT_EQ(session.Int("Score"), 20);
}

TEST_F(TileRecall, TapWhileInputIsClosedChangesNothingInTheGame) {
    session.Patterns({1, 1});
    session.Start();
    // Taps tile 1 at the given moment and expects no sound, no lock, no tapped flag and no pulse.
    // The touch itself still gets through: its position is stored and its release writes one log
    // line, unlike a tap during the lock.
    const auto Expect_Closed = [this](const char* what, double at) {
        SCOPED_TRACE(what);
        const std::size_t sounds = session.Audio_Mark();
        const std::size_t log = session.Log_Mark();
        session.Tap_At(at, session.Tile(1));
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        EXPECT_FALSE(session.State()["touch_paused"].boolean());
        EXPECT_EQ(session.Int("Tile_Tapped", 1), 0);
        EXPECT_EQ(session.Node(Tile_Name(1))["sx"].number(), 1) << "no pulse";
        EXPECT_EQ(session.State()["Touch_Pos"][1].number(), session.Tile(1).y) << "the frame's block runs";
        EXPECT_EQ(session.Log_Since(log).size(), 1u) << "and the touch-up is logged";
    };
    Expect_Closed("before the first pattern", 0.5);
    Expect_Closed("during the first show", kFirst_Lit + 0.1);
    Expect_Closed("in the frame input opens", kFirst_Open);
    // Tiles 4 and 5 are outside the pattern, so the second tap fails the round. The first tap
    // waits two frames because the closed tap before it was made in the opening frame.
    const double decided = session.Tap_Tiles(kFirst_Open + 2 * kFrame, {4, 5});  // a failed round
    // The offsets fall into the stretches after a decision: 0.3 is before the clear at 0.5, 0.7 is
    // before the pattern lights at 1.0, and 1.1 is before input opens at 1.3.
    Expect_Closed("while the round closes", decided + 0.3);
    Expect_Closed("after the round is cleared", decided + 0.7);
    Expect_Closed("during the next show", decided + 1.1);
    Expect_Closed("in the frame input opens again", decided + kNext_Open);

    // The same tile is a hit here, which shows that the closed taps had no effect because of their
    // timing and not their place.
    session.Tap_At(decided + kNext_Open + 2 * kFrame, session.Tile(1));
    EXPECT_EQ(session.Int("Tile_Hits"), 1) << "judged once input is open";
}

TEST_F(TileRecall, TapsDuringTheLockReachNothing) {
    session.Patterns({1});
    session.Start();
    const double hit = kFirst_Open + kFrame;
    // Marked before the first tap, so the log check further down also covers that tap's own
    // release.
    const std::size_t log = session.Log_Mark();
    session.Tap_At(hit, session.Tile(1));
    EXPECT_TRUE(session.State()["touch_paused"].boolean());

    // The judged tap's own touch-up and taps up to 0.2 s later are dropped.
    for (const double at : {hit + 3 * kFrame, hit + 0.2}) {
        SCOPED_TRACE(at - hit);
        const std::size_t sounds = session.Audio_Mark();
        session.Tap_At(at, session.Tile(2));
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        EXPECT_EQ(session.Int("Tile_Tapped", 2), 0);
        // Even the touch position still belongs to tile 1, so the lock stops a tap before the game
        // records anything of it.
        EXPECT_EQ(session.State()["Touch_Pos"][0].number(), session.Tile(1).x);
    }
    EXPECT_TRUE(session.Log_Since(log).empty()) << "no touch-end line in the lock";
    EXPECT_FALSE(session.State()["touch_paused"].boolean());

    // Two frames after the last dropped tap the lock is gone. A tap that follows a judged one more
    // closely than this is lost, and kTap_Gap has to be longer.
    session.Tap_At(hit + 0.2 + 2 * kFrame, session.Tile(2));
    EXPECT_EQ(session.Int("Tile_Hits"), 2);
    EXPECT_EQ(session.Log_Since(log).size(), 0u) << "this tap is locked in turn";
    // This point is left of the tiles, which begin at x 252, and above them, as they end at y 608.
    // With the second lock over too, its release is logged with both coordinates.
    session.Tap_At(hit + 0.5, {200, 720});
    EXPECT_EQ(session.Log_Since(log), (Strings{"x==>200.000000,y==>720.000000"}));
}

TEST_F(TileRecall, TappedTileIgnoresFurtherTapsInTheRound) {
    session.Patterns({1});
    session.Start();
    const double hit = kFirst_Open + kFrame;
    session.Tap_At(hit, session.Tile(1));
    const std::size_t sounds = session.Audio_Mark();
    const std::size_t log = session.Log_Mark();
    // At 0.3 s the first tap's lock has ended, so it is the tile's tapped flag that makes the game
    // ignore this tap.
    session.Tap_At(hit + 0.3, session.Tile(1));
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_FALSE(session.State()["touch_paused"].boolean()) << "no lock";
    EXPECT_EQ(session.Log_Since(log).size(), 1u);
    EXPECT_EQ(session.Int("Tile_Hits"), 1);
    // The first pulse ended at 0.4 s. One started by the second tap would be 0.15 s old here, and
    // the scale would not be 1.
    session.Run_To(hit + 0.45);
    EXPECT_EQ(session.Node(Tile_Name(1))["sx"].number(), 1) << "no second pulse";
}

TEST_F(TileRecall, MusicOffSilencesTheRoundsButScoresThemAlike) {
    session.Patterns({1, 1});
    session.Start();
    session.Tap_Now(session.Design(62, 584));
    // The drawer needs time to slide open before its item can be tapped. Both taps come before the
    // first pattern opens for input.
    session.driver().wait(0.55);
    session.Tap_Now(session.Design(62, 384));  // the drawer's music item
    ASSERT_EQ(session.Int("MUSIC"), 0);
    // Marked only after the music is off, so clicks made by opening the drawer and using it do not
    // count.
    const std::size_t sounds = session.Audio_Mark();
    const double clean = session.Tap_Tiles(kFirst_Open + kFrame, {1, 2, 3});
    EXPECT_EQ(session.Node("Result_Badge")["image"].string(), "Perfect.png");
    // A failed round follows the clean one, so the silence covers both verdict sounds as well as
    // the clicks.
    session.Tap_Tiles(clean + kNext_Open + kFrame, {4, 5});
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Int("Score"), 20);
    EXPECT_EQ(session.Nodes_With("plus_20.png").size(), 1u);
}

TEST(TileRecallScreens, WideScreenTilesAreJudgedOnTheirScaledBoxes) {
    // 1920 x 1080 shows 1366 x 768 units: Scale_X 1.334, Scale_Y 1.
    Tile_Recall_Session session(1920, 1080);
    session.Open_Level(1);
    session.Patterns({40});  // {2, 5, 6}
    session.Start();
    const double scale_x = session.State()["Scale_X"].number();
    ASSERT_GT(scale_x, 1.3);

    // 100 units right of tile 5's centre: outside its picture's own width
    // (160), inside the box it has at Scale_X.
    const engine::Vec2 five = session.Tile(5);
    const double t = kFirst_Open + kFrame;
    // Half the picture's own width is 80, but 80 x 1.334 is about 107, so a touch 100 units from
    // the centre is inside only if the scale is applied.
    session.Down_At(t, {five.x + 100, five.y});
    EXPECT_EQ(session.Int("Tile_Tapped", 5), 1);
    // Both start at the resting scale and keep the lowest value seen over 25 frames, so the test
    // finds the bottom of the pulse without knowing its exact frame.
    double smallest_x = scale_x, smallest_y = 1;
    for (int f = 0; f <= 24; ++f) {
        session.Run_To(t + kFrame + f * kFrame);
        const Value tile = session.Node(Tile_Name(5));
        smallest_x = std::min(smallest_x, tile["sx"].number());
        smallest_y = std::min(smallest_y, tile["sy"].number());
    }
    // The pulse multiplies the tile's own scale: 0.9 x 1.334 is about 1.2. A pulse to a plain 0.9
    // would squeeze the tile on a wide screen.
    EXPECT_NEAR(smallest_x, 0.9 * scale_x, 1e-4);
    EXPECT_NEAR(smallest_y, 0.9, 1e-4);
    EXPECT_NEAR(session.Node(Tile_Name(5))["sx"].number(), scale_x, 1e-4) << "back to the screen's scale";

    session.Tap_At(t + 0.5, session.Tile(2));
    session.Tap_At(t + 0.75, session.Tile(6));
    EXPECT_EQ(session.Int("Score"), 20);
    const std::vector<Value> plus_20 = session.Nodes_With("plus_20.png");
    ASSERT_EQ(plus_20.size(), 1u);
    EXPECT_EQ(plus_20[0]["sx"].number(), scale_x);
    EXPECT_EQ(plus_20[0]["sy"].number(), 1);
}

// Draws raw values and returns the tiles each pattern lit, round after
// round: each round is failed at once with two wrong taps. A fresh level
// takes over before its clock runs out.
std::vector<Tiles> Shown_Patterns(const std::vector<std::uint32_t>& raws) {
    // The 84 sets take three levels of 28 rounds. A higher number risks the clock ending the level
    // while patterns are still expected.
    constexpr std::size_t kRounds_Per_Level = 28;
    std::vector<Tiles> shown;
    for (std::size_t first = 0; first < raws.size(); first += kRounds_Per_Level) {
        Tile_Recall_Session session;
        session.Open_Level(1);
        // One past the last raw value of this level; the final level may have fewer than 28.
        const std::size_t last = std::min(raws.size(), first + kRounds_Per_Level);
        session.driver().draw(std::vector<std::uint32_t>(raws.begin() + static_cast<std::ptrdiff_t>(first),
                                                         raws.begin() + static_cast<std::ptrdiff_t>(last)));
        session.Start();
        double lit = kFirst_Lit;
        for (std::size_t i = first; i < last; ++i) {
            session.Run_To(lit);
            // Has to be read while the pattern is lit, as the tiles go dark again 0.3 s later.
            const Tiles pattern = session.Tiles_With(kYellow);
            shown.push_back(pattern);
            std::vector<int> wrong;
            // Picks the two lowest tiles outside the pattern, 4 and 5 for {1, 2, 3}. Six tiles are
            // always outside a set of three, so two are found.
            for (int k = 1; k <= 9 && wrong.size() < 2; ++k) {
                if (!pattern.count(k)) wrong.push_back(k);
            }
            const double open = lit + kFirst_Open - kFirst_Lit;
            session.Tap_At(open + kFrame, session.Tile(wrong[0]));
            session.Tap_At(open + kFrame + kTap_Gap, session.Tile(wrong[1]));
            // The second wrong tap decides the round, and the next pattern lights 1.0 s after it.
            lit = open + kFrame + kTap_Gap + kNext_Lit;
        }
    }
    return shown;
}

TEST(TileRecallDraw, EveryPatternIsOneOfTheEightyFourSetsInOrder) {
    std::vector<std::uint32_t> raws;
    // 0 to 83 gives each remainder of 84 once, so every pattern is drawn once.
    for (std::uint32_t r = 0; r < 84; ++r) raws.push_back(r);
    const std::vector<Tiles> shown = Shown_Patterns(raws);
    ASSERT_EQ(shown.size(), 84u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("pattern " + std::to_string(i + 1));
        ASSERT_EQ(shown[i].size(), 3u);
        EXPECT_GE(*shown[i].begin(), 1);
        EXPECT_LE(*shown[i].rbegin(), 9);
        // Strictly rising in lexicographic order: all 84 sets, each once, in order.
        if (i > 0) {
            // std::set compares lexicographically. There are 84 ways to choose 3 of 9 tiles, so 84
            // rising sets must be all of them.
            EXPECT_LT(shown[i - 1], shown[i]);
        }
    }
    // These pin the order where the lowest tile changes: 28 sets begin with 1, the next 21 with 2
    // and the next 15 with 3, so {2, 3, 4} is number 29 and {4, 5, 6} number 65.
    const std::pair<int, Tiles> landmarks[] = {
        {1, {1, 2, 3}},  {2, {1, 2, 4}},  {7, {1, 2, 9}},  {8, {1, 3, 4}},  {28, {1, 8, 9}},
        {29, {2, 3, 4}}, {49, {2, 8, 9}}, {50, {3, 4, 5}}, {65, {4, 5, 6}}, {75, {5, 6, 7}},
        {81, {6, 7, 8}}, {83, {6, 8, 9}}, {84, {7, 8, 9}},
    };
    for (const auto& [d, tiles] : landmarks) EXPECT_EQ(shown[static_cast<std::size_t>(d - 1)], tiles) << d;
}

TEST(TileRecallDraw, AnyRawValueReducesToAPattern) {
    struct Raw_Case {
        std::uint32_t raw;
        Tiles tiles;  // pattern 1 + raw mod 84
    };
    // The large values catch a reduction done in signed arithmetic. As a signed int the last one
    // is -1, and -1 % 84 is -1 in C++, which would give pattern 0 instead of 4.
    const Raw_Case cases[] = {
        {84, {1, 2, 3}},                    // 1
        {84 * 3 + 83, {7, 8, 9}},           // 84
        {2147483647u, {2, 6, 7}},           // 44
        {2147483648u, {2, 6, 8}},           // 45: 2^31, negative as a signed int
        {4294967292u, {1, 2, 3}},           // 1: the highest multiple of 84
        {4294967295u, {1, 2, 6}},           // 4: 2^32 - 1, -1 as a signed int
    };
    std::vector<std::uint32_t> raws;
    for (const Raw_Case& c : cases) raws.push_back(c.raw);
    const std::vector<Tiles> shown = Shown_Patterns(raws);
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], cases[i].tiles) << cases[i].raw;
}

}  // namespace
}  // namespace tile_recall_test
