// Level 7's input beyond one finger in play: several touches at once, a
// drag frozen by the pause, steps that go on under the pause and after time
// up, and touches of any id anywhere in every state.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "session.h"
#include "support/point_checks.h"

namespace shape_sorter_test {
namespace {

using test_support::Expect_At;

constexpr double kTakeable = kInput_Open + kFrame;

class ShapeSorterInput : public ::testing::Test {
protected:
    void SetUp() override { session.Open_Level(7); }

    Shape_Sorter_Session session;
};

TEST_F(ShapeSorterInput, TouchesAreNotToldApartAnyMoveDragsAndTheFirstTouchUpEndsTheDragForAll) {
    session.Draw_Kinds({kCircle, kStar});
    session.Start();
    session.Down_At(kTakeable, kMiddle, 0);
    ASSERT_EQ(session.Int("Drag_Symbol"), kCircle);
    // A second finger off the shape leaves the drag as it is...
    session.Down({150, 650}, 1);
    EXPECT_EQ(session.Int("Drag_Symbol"), kCircle);
    // ...and its moves drag the shape all the same.
    session.Move({250, 640}, 1);
    Expect_At(session.Where("Circle_Symbol"), {250, 640}, "follows the second finger");
    session.Move({600, 620}, 0);
    Expect_At(session.Where("Circle_Symbol"), {600, 620}, "and the first");
    // The second finger's touch-up off every outline sends the shape back.
    session.Up({600, 620}, 1);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    // The first finger no longer drags, and its touch-up judges nothing.
    session.Move(kOutline[kStar], 0);
    Expect_At(session.Where("Drag_Dot[1]"), kParked, "no longer follows");
    session.Up(kOutline[kStar], 0);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_TRUE(session.Nodes_With("L8_Wrong.png").empty());

    // Two fingers down on the shape: the second sets the same kind; the
    // first touch-up over an outline is judged and locks out the other.
    session.Run_To(session.Time() + 0.3);
    session.Down(kMiddle, 3);
    session.Down(kMiddle, 4);
    EXPECT_EQ(session.Int("Drag_Symbol"), kCircle);
    session.Move(kOutline[kTriangle], 4);
    session.Up(kOutline[kTriangle], 3);
    EXPECT_EQ(session.Nodes_With("L8_Wrong.png").size(), 1u) << "a circle on the triangle outline";
    const std::size_t log = session.Log_Mark();
    session.Up(kOutline[kTriangle], 4);
    EXPECT_TRUE(session.Log_Since(log).empty()) << "locked out";
    EXPECT_EQ(session.Int("Score"), 0);
}

// The drag is held by touch 0 while touch 1 pauses from the drawer.
TEST_F(ShapeSorterInput, PauseFreezesADragAndAfterTheResumeAnyTouchUpIsJudgedAtTheDragDot) {
    session.Draw_Kinds({kCircle, kStar});
    session.Start();
    session.Down_At(kTakeable, kMiddle, 0);
    session.Move(kOutline[kStar], 0);
    session.Pause_From_Drawer(1);
    ASSERT_EQ(session.Int("Play_State"), 20);
    const int time_left = session.Int("Time_Left");

    // Moves and the touch-up of the held touch no longer reach the game.
    session.Move({700, 650}, 0);
    session.Up({700, 650}, 0);
    EXPECT_EQ(session.Int("Drag_Symbol"), kCircle) << "still held";
    Expect_At(session.Where("Circle_Symbol"), kOutline[kStar], "frozen where the last move left it");
    Expect_At(session.Where("Drag_Dot[1]"), kOutline[kStar], "and its drag dot");
    session.Run_To(session.Time() + 3);
    EXPECT_EQ(session.Int("Time_Left"), time_left) << "the clock stands";
    EXPECT_EQ(session.Int("Answer_Ready"), 1);

    const double resume = session.Resume();
    EXPECT_TRUE(session.Bool("Setting_Closed")) << "the resume tap closed the drawer";
    session.Run_To(resume + 0.5);
    ASSERT_EQ(session.Int("Play_State"), 1);
    // A touch that begins far from the shape ends the frozen drag at the dot.
    const engine::Vec2 far{900, 700};
    session.Down(far, 2);
    session.Up(far, 2);
    EXPECT_EQ(session.Int("Live_Symbol"), 0) << "judged";
    EXPECT_EQ(session.Int("Score"), 0);
    const std::vector<Value> signs = session.Nodes_With("L8_Wrong.png");
    ASSERT_EQ(signs.size(), 1u) << "the circle on the star outline";
    EXPECT_NEAR(signs[0]["x"].number(), far.x, 1e-3);
    Expect_At(session.Where("Circle_Symbol"), kOutline[kStar], "snapped to the star outline");
}

TEST_F(ShapeSorterInput, PauseCancelsNothingTheNextShapeDropsInUnderThePopup) {
    session.Draw_Kinds({kTriangle, kCircle});
    session.Start();
    const double drop = session.Drag_To(kTakeable, kOutline[kTriangle]);
    // The drawer works under the lock: its menu has a listener of its own.
    session.Run_To(drop + 0.1);
    const double paused = session.Pause_From_Drawer();
    ASSERT_LT(paused, drop + 1.0);
    ASSERT_EQ(session.Int("Play_State"), 20);
    session.Run_To(drop + 1.2);
    EXPECT_EQ(session.Int("Live_Symbol"), kCircle) << "dropped in while paused";
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    Expect_At(session.Where("Circle_Symbol"), kMiddle, "settled under the popup");
    EXPECT_FALSE(session.Bool("touch_paused")) << "the lock ended while paused";

    // Not takeable while the popup shows: Play_State 20 keeps the grab out.
    session.Down(kMiddle);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    session.Up(kMiddle);

    const double resume = session.Resume();
    session.Down_At(resume + 0.5, kMiddle);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0) << "input opens after the touches of that frame";
    session.Up(kMiddle);
    session.Drag_To(session.Time() + kFrame, kOutline[kCircle]);
    EXPECT_EQ(session.Int("Score"), 20);
}

// The clock's last tick comes at 60 s and time up in the frame after it.
TEST_F(ShapeSorterInput, TimeUpCancelsNothingAShapeCanDropInUnderTheTimeUpText) {
    session.Draw_Kinds({kStar, kTriangle});
    session.Start();
    session.Run_To(59.3);
    const double drop = session.Drag_To(59.4, kOutline[kStar]);
    ASSERT_EQ(session.Int("Score"), 10);
    session.Run_To(60 + kFrame);
    ASSERT_EQ(session.Int("Play_State"), 20);
    session.Run_To(drop + 1.0);
    EXPECT_EQ(session.Int("Live_Symbol"), kTriangle) << "the pending turn ran on";
    EXPECT_EQ(session.Int("Answer_Ready"), 1);

    // No grab, drag or drop reaches the game any more.
    session.Run_To(drop + 1.3);
    EXPECT_EQ(session.Node("Times_Up")["opacity"].number(), 255);
    session.Down(kMiddle);
    session.Move(kOutline[kTriangle]);
    session.Up(kOutline[kTriangle]);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    Expect_At(session.Where("Triangle_Symbol"), kMiddle, "not dragged");

    session.Run_To(66);
    EXPECT_EQ(session.Node("Final_Score_Label")["text"].string(), "10");
    const std::vector<Value> shapes = session.Shapes();
    ASSERT_EQ(shapes.size(), 1u) << "the last shape stays on the board";
    EXPECT_EQ(shapes[0]["opacity"].number(), 255);
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_8_KEY"), 1);
    EXPECT_EQ(session.Int("LEVEL_UNLOCK_8"), 1);
}

// Touches of four ids at random points, in every state from the start
// popup to the results: nothing breaks and the game's state holds together
// in every frame. The drawer's column is left out (its home and restart
// would leave the level); the pause comes from the drawer in between.
TEST_F(ShapeSorterInput, RandomTouchesOfSeveralIdsKeepTheStateWhole) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> percent(0, 99), id(0, 3);
    std::uniform_real_distribution<float> x(140, 1024), y(0, 768), jitter(-90, 90);
    const auto point = [&] {
        const int where = percent(random);
        if (where < 35) return engine::Vec2{kMiddle.x + jitter(random), kMiddle.y + jitter(random)};
        if (where < 65) {
            const engine::Vec2 outline = kOutline[1 + where % 3];
            return engine::Vec2{outline.x + jitter(random), outline.y + jitter(random)};
        }
        return engine::Vec2{x(random), y(random)};
    };
    // Until the given number of frames, or a second and a half after time
    // up, before the results' buttons could be hit.
    const auto touches = [&](int frames) {
        int after_time_up = 0;
        for (int f = 0; f < frames && after_time_up < 90; ++f) {
            const int roll = percent(random);
            if (roll < 15) {
                session.driver().down(point(), id(random));
            } else if (roll < 45) {
                session.driver().move(point(), id(random));
            } else if (roll < 55) {
                session.driver().up(point(), id(random));
            }
            session.driver().stepFrame();
            const Value state = session.State();
            const int live = static_cast<int>(state["Live_Symbol"].number());
            const int ready = static_cast<int>(state["Answer_Ready"].number());
            const int drag = static_cast<int>(state["Drag_Symbol"].number());
            ASSERT_TRUE((ready == 1 && live >= kCircle && live <= kTriangle) || (ready == 0 && live == 0))
                << "Answer_Ready " << ready << ", Live_Symbol " << live;
            ASSERT_TRUE(drag == 0 || drag == live) << "Drag_Symbol " << drag;
            if (live != 0) {
                ASSERT_NE(Find_Node(state["nodes"], Shape_Field(live)), nullptr) << "the live shape is on the board";
            }
            for (int k = kCircle; k <= kTriangle; ++k) {
                if (k == live) continue;
                const Value* dot = Find_Node(state["nodes"], "Drag_Dot[" + std::to_string(k) + "]");
                ASSERT_EQ((*dot)["x"].number(), kParked.x) << "the drag dot of a kind not in play";
            }
            ASSERT_LE(session.Shapes().size(), 2u) << "the live shape and at most one fading";
            ASSERT_EQ(session.Nodes_With("plus_ten.png").size() * 10,
                      static_cast<std::size_t>(state["Score"].number()));
            if (state["Time_Left"].number() == 0) ++after_time_up;
        }
    };

    // The shapes' kinds from the same seed, so every run plays the same.
    std::uniform_int_distribution<int> kind(kCircle, kTriangle);
    std::vector<int> kinds(200);
    for (int& k : kinds) k = kind(random);
    session.Draw_Kinds(kinds);

    touches(30);  // on the start popup, where the start button may be hit
    if (session.Int("Play_State") == 10 && !session.Bool("Start_Done")) session.Start();
    touches(1200);
    session.Pause_From_Drawer(9);
    touches(120);
    session.Resume();
    touches(60 * 70);
    session.Run_To(session.Time() + 5);
    ASSERT_EQ(session.Scene(), "Level_Screen_7");
    EXPECT_EQ(session.Node("Final_Score_Label")["text"].string(), std::to_string(session.Int("Score")));
    // The run reached both judgements.
    EXPECT_GT(session.Int("Score"), 0);
    EXPECT_FALSE(session.Nodes_With("L8_Wrong.png").empty());
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_8_KEY"), 1);
}

}  // namespace
}  // namespace shape_sorter_test
