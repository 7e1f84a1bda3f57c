// Level 3 paused and resumed: the wave spawner stops and starts one ring
// again, while the draw, the opening of answering and a tracked swipe carry
// on across the popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"

namespace moving_arrows_test {
namespace {

const engine::Vec2 kMiddle{512, 384};

// Each case pauses with another ring step pending (wave k at 0.5 k s is made
// by Show_Symbol_1, _2, _3 in turn and schedules the next), or in the very
// frame a wave is due: the pause's click comes before the frame's timers.
struct Pause_Case {
    const char* pending;
    double at;
};

TEST(MovingArrowsPause, StopsEveryRingStepAndTheResumeStartsExactlyOneRing) {
    const Pause_Case cases[] = {
        {"Show_Symbol_3, after wave 5", 2.6},
        {"Show_Symbol_1, after wave 6", 3.1},
        {"Show_Symbol_2, after wave 7", 3.6},
        {"Show_Symbol_1, due in the pause's frame", 3.0},
    };
    for (const Pause_Case& c : cases) {
        SCOPED_TRACE(c.pending);
        Moving_Arrows_Session session;
        session.Open_Level(3);
        session.Draw(Draws_For(Left, Right));
        session.Start();
        session.Pause_At(c.at);
        ASSERT_EQ(session.Int("Play_State"), 20);
        const std::size_t on_screen = session.Arrows().size();
        const int time_left = session.Int("Time_Left");
        const float x = session.Latest_Wave().at(0).x;

        // The waves on screen glide on under the popup and remove themselves.
        session.Run_To(c.at + 0.3);
        EXPECT_GT(session.Latest_Wave().at(0).x, x);
        EXPECT_LE(session.Arrows().size(), on_screen);
        session.Run_To(c.at + 1.0);
        EXPECT_TRUE(session.Arrows().empty());
        session.Run_To(c.at + 2.9);
        EXPECT_TRUE(session.Arrows().empty()) << "no wave while paused";

        const double resume = c.at + 3.0;
        session.Resume_At(resume);
        session.Run_To(resume + 0.5 - 1.0 / 60);
        EXPECT_TRUE(session.Arrows().empty());
        EXPECT_EQ(session.Int("Play_State"), 20);
        session.Run_To(resume + 0.5);
        EXPECT_EQ(session.Arrows().size(), 3u) << "the first wave 0.5 s after the resume tap";
        EXPECT_EQ(session.Int("Play_State"), 1);
        EXPECT_EQ(session.Int("Time_Left"), time_left) << "the clock stood still";
        // One ring: a wave every 0.5 s, never one in between.
        for (int k = 1; k <= 6; ++k) {
            session.Run_To(resume + 0.5 + 0.25 * k);
            EXPECT_EQ(session.Arrows().size(), k < 2 ? 3u : 6u) << "at " << 0.25 * k;
        }
    }
}

TEST(MovingArrowsPause, TheDrawAndTheOpeningOfAnsweringGoOnUnderThePopup) {
    Moving_Arrows_Session session;
    session.Open_Level(3);
    session.Draw(Draws_For(Up, Left));
    session.Draw(Draws_For(Down, Right));
    session.Start();
    // The swipe begins, the drawer opens beside it, and the swipe is judged
    // just before the pause item is clicked.
    session.Down_At(1.6, kMiddle);
    session.Open_Drawer_At(1.7);
    const double judged = 2.3;
    session.Move_At(judged, {400, 384});
    ASSERT_EQ(session.Int("Score"), 10);
    const double pause = judged + 0.1;
    session.Pause_Item_At(pause);
    ASSERT_EQ(session.Int("Play_State"), 20);

    session.Run_To(judged + 0.4);
    EXPECT_EQ(session.Int("Arrow_Face"), Down) << "drawn under the popup";
    EXPECT_EQ(session.Int("Arrow_Move"), Right);
    session.Run_To(judged + 1.4 - 1.0 / 60);
    EXPECT_EQ(session.Int("Answer_Ready"), 0);
    session.Run_To(judged + 1.4);
    EXPECT_EQ(session.Int("Answer_Ready"), 1) << "open under the popup";
    EXPECT_EQ(session.Int("Play_State"), 20);
    EXPECT_TRUE(session.Arrows().empty());

    // Swipes under the popup reach nothing while Play_State is 20.
    session.Down_At(4.0, kMiddle);
    session.Move_At(4.0 + 1.0 / 60, {700, 384});
    EXPECT_FALSE(session.Bool("Swipe_Active"));
    session.Up_At(4.0 + 2.0 / 60, {700, 384});

    session.Resume_At(4.5);
    session.Run_To(5.0);
    ASSERT_EQ(session.Int("Play_State"), 1);
    const std::vector<Arrow> wave = session.Latest_Wave();
    ASSERT_EQ(wave.size(), 3u);
    EXPECT_EQ(wave[0].image, Picture(Down, "moving"));
    EXPECT_EQ(wave[0].x, 307) << "the new travel, right from the left column";
    session.Swipe_At(5.0 + 1.0 / 60, kMiddle, {100, 0});
    EXPECT_EQ(session.Int("Score"), 20);
}

TEST(MovingArrowsPause, ASwipeTrackedAtThePauseIsJudgedAgainstItsOldStartAfterTheResume) {
    Moving_Arrows_Session session;
    session.Open_Level(3);
    session.Draw(Draws_For(Up, Left));
    session.Start();
    session.Down_At(1.6, kMiddle);
    session.Move_At(1.6 + 1.0 / 60, {480, 390});
    session.Pause_At(2.6);
    // Moves and the touch-up under the popup are not fed to the swipe.
    session.Move_At(3.0, {100, 100});
    session.Up_At(3.1, {100, 100});
    Value state = session.State();
    EXPECT_TRUE(state["Swipe_Active"].boolean()) << "still tracked";
    EXPECT_EQ(state["Swipe_End"][0].number(), 480);
    EXPECT_EQ(state["Touch_Pos"][0].number(), 100);
    EXPECT_EQ(state["Score"].number(), 0);

    const double resume = 4.0;
    session.Resume_At(resume);
    // Another finger's move once input has reopened; the one in the frame
    // of the reopening still meets Play_State 20.
    session.Down_At(resume + 0.3, {150, 700}, 2);
    session.Move_At(resume + 0.5, {200, 700}, 2);
    EXPECT_TRUE(session.Bool("Swipe_Active"));
    const std::size_t log = session.Log_Mark();
    session.Move_At(resume + 0.5 + 1.0 / 60, {450, 384}, 2);
    EXPECT_EQ(session.Log_Since(log), std::vector<std::string>{"SWIPED LEFT"}) << "62 left of the old start";
    EXPECT_EQ(session.Int("Score"), 10);
    const std::vector<Value> rewards = session.Nodes_With("plus_ten.png");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["x"].number(), 450);
}

}  // namespace
}  // namespace moving_arrows_test
