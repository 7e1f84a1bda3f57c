// Level 8, Caption Match: the end of a round and what comes after it: the
// clean-up and a round decided early, the pause, and time up.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "engine/core/random.h"

namespace caption_match_test {
namespace {

// Round 2 decided `frames` after its circles appear, before some of its
// pictures come. A picture step that comes after the clean-up finds its
// circle gone: it still takes its draw and sets its pick, as every picture
// step does, so round 3 draws what it would have; but it moves no caption,
// so none is left alone on the board. The captions of every round are fully
// visible from their arrival to the round's end.
TEST(CaptionMatchEarlyEnd, RoundDecidedEarlyLeavesNoCaptionBehind) {
    struct Case {
        bool win;
        int frames;  // from the circles' appearance to the deciding tap
    };
    // The clean-up comes 30 frames after the decision and the pictures 30,
    // 36 and 42 frames after the circles: in these rows 1, 1, 2, 2, 2, 3, 3,
    // 3 and 3 of them come before it.
    const Case cases[] = {
        {false, 1}, {false, 5}, {false, 6}, {true, 8}, {false, 11}, {false, 12}, {true, 12}, {false, 30}, {true, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.win ? "won " : "lost ") + std::to_string(c.frames) + " frames in");
        Caption_Match_Session fresh;
        fresh.Open_Level(8);
        // rand back at its fresh-launch start.
        const std::vector<Places> places = Fresh_Launch_Places(3, 1024, 768);
        fresh.Queue_Round(1, 1, 1, 1);
        // Round 2 and round 3 in full: every picture step takes its draw.
        const std::uint32_t pictures_2[] = {1, 2, 3};
        fresh.driver().draw({1, pictures_2[0], pictures_2[1], pictures_2[2]});
        fresh.Queue_Round(3, 5, 4, 2);
        fresh.Start();
        fresh.Run_To(1.8 - kFrame);
        fresh.Tap_At(1.8, fresh.Circle(C).at());

        const double start_2 = 2.8;
        const double decided = start_2 + c.frames * kFrame;
        if (c.win) {
            fresh.Run_To(decided - 7 * kFrame - kFrame);
            fresh.Tap_At(decided - 7 * kFrame, fresh.Circle(A).at());
            fresh.Run_To(decided - kFrame);
            fresh.Tap_At(decided, fresh.Circle(B).at());
        } else {
            fresh.Run_To(decided - kFrame);
            fresh.Tap_At(decided, fresh.Circle(C).at());
        }
        ASSERT_EQ(fresh.Int("Round_Open"), 0);
        ASSERT_EQ(fresh.Int("Score"), c.win ? 10 : 0);

        // From the clean-up to the next round: nothing of round 2 is left on
        // the board; the picks are those of pictures that came after the
        // decision (which cleared the picks), from the moment each came.
        const int picture_frame[] = {0, 30, 36, 42};
        const double start_3 = decided + 1.0;
        for (double t = decided + 0.5 + kFrame; t < start_3 - kFrame / 2; t += kFrame) {
            fresh.Run_To(t);
            const auto shown = fresh.Shown_Captions();
            ASSERT_TRUE(shown.empty()) << "caption " << shown[0].n << " of set " << shown[0].set << " at " << t;
            for (int k = A; k <= C; ++k) {
                const bool kept = picture_frame[k] >= c.frames && t >= start_2 + (picture_frame[k] - 0.5) * kFrame;
                const int pick = kept ? static_cast<int>(pictures_2[k - 1]) + 1 : 0;
                ASSERT_EQ(fresh.Int("Circle_Pick", k), pick) << "circle " << k << " at " << t;
            }
            ASSERT_FALSE(fresh.Circle(A).found);
        }
        EXPECT_EQ(engine::queuedRandomCount(), 4u) << "round 3's draws are all still queued";

        // Round 3 as queued, each caption fully visible on its circle from
        // its arrival until the round is decided.
        const int expected_caption[] = {0, 5, 4, 3};
        for (int f = 0; f <= 60; ++f) {
            const double t = start_3 + f * kFrame;
            fresh.Run_To(t);
            const auto shown = fresh.Shown_Captions();
            const std::size_t arrived = f >= 42 ? 3 : f >= 36 ? 2 : f >= 30 ? 1 : 0;
            ASSERT_EQ(shown.size(), arrived) << t;
            for (const auto& caption : shown) {
                ASSERT_EQ(caption.n, expected_caption[caption.set]) << t;
                ASSERT_EQ(caption.node.opacity, 255) << t;
                ASSERT_EQ(caption.node.at(), fresh.Circle(caption.set).at()) << t;
            }
        }
        for (int k = A; k <= C; ++k) {
            EXPECT_EQ(fresh.Circle(k).at(), places[2][static_cast<std::size_t>(Place_Of[3][k])]) << "circle " << k;
        }
        EXPECT_EQ(fresh.Circle(A).image, "L8_circle_05.png");
        EXPECT_EQ(engine::queuedRandomCount(), 0u);
    }
}

// The pause leaves the round's steps running: a round starts under the
// popup, and its circles take no tap until input opens again.
TEST_F(CaptionMatch, RoundStartsUnderThePausePopupAndWaitsForTheResume) {
    // Round 2 keeps A and B in the upper band, clear of the resume button.
    Start({{1, 1, 2, 3}, {1, 4, 4, 4}});
    Lose_At(2.0);  // round 2 comes at 3.0
    session.Run_To(2.1);
    session.Pause_From_Drawer();
    ASSERT_LT(session.Time(), 3.0);
    ASSERT_EQ(session.Int("Play_State"), 20);
    const int time_left = session.Int("Time_Left");

    session.Run_To(3.0);
    EXPECT_TRUE(session.Circle(A).found) << "the round starts under the popup";
    EXPECT_EQ(session.Int("Round_Open"), 1);
    session.Run_To(3.7);
    EXPECT_EQ(session.Shown_Captions().size(), 3u);
    EXPECT_EQ(session.Circle(C).image, "L8_circle_04.png");
    const std::size_t sounds = session.Audio_Mark();
    Tap_Circle_At(3.8, A);
    EXPECT_EQ(session.Int("Circle_Tapped", A), 0) << "no tap reaches the game while paused";
    EXPECT_TRUE(session.Effects_Since(sounds).empty());

    session.Run_To(4.0);
    EXPECT_EQ(session.Int("Time_Left"), time_left) << "the clock stood still";
    const double resumed = session.Resume();
    Tap_Circle_At(resumed + 0.3, A);
    EXPECT_EQ(session.Int("Circle_Tapped", A), 0) << "input opens 0.5 s after the resume";
    Win_At(resumed + 0.8);
    EXPECT_EQ(session.Int("Score"), 10);
}

// Time up cancels a pending round start; steps already pending still run,
// and the circles of an open round stay. Nothing is unlocked.
TEST(CaptionMatchTimeUp, StartsNoNewRoundAndUnlocksNothing) {
    struct Case {
        const char* what;
        double lost_at;  // round 1 lost then; 0: never decided
        int circles_at_results;
        int captions_at_results;
    };
    const Case cases[] = {
        {"round 1 lost 0.3 s before time up", 59.7, 0, 0},
        {"round 1 open through time up", 0, 3, 3},
        {"round 2 starts 0.5 s before time up", 58.5, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Caption_Match_Session fresh;
        fresh.Open_Level(8);
        fresh.Queue_Round(1, 1, 2, 3);
        fresh.Queue_Round(2, 2, 3, 4);
        fresh.Start();
        if (c.lost_at > 0) {
            fresh.Run_To(c.lost_at - kFrame);
            fresh.Tap_At(c.lost_at, fresh.Circle(C).at());
        }
        fresh.Run_To(60.0 + kFrame);
        ASSERT_EQ(fresh.Int("Play_State"), 20) << "time is up";
        fresh.Run_To(66.0);
        const Value state = fresh.State();
        EXPECT_EQ(state["Time_Left"].number(), 0);
        int circles = 0;
        for (int k = A; k <= C; ++k) circles += fresh.Circle(k).found ? 1 : 0;
        EXPECT_EQ(circles, c.circles_at_results);
        const auto shown = fresh.Shown_Captions();
        EXPECT_EQ(static_cast<int>(shown.size()), c.captions_at_results);
        for (const auto& caption : shown) EXPECT_EQ(caption.node.opacity, 255);
        if (c.lost_at == 58.5) {
            EXPECT_EQ(fresh.Circle(C).image, "L8_circle_04.png") << "its last picture came after time up";
        }
        EXPECT_EQ(state["Round_Open"].number(), c.circles_at_results > 0 ? 1 : 0);
        // The results as in every level, with nothing written to the store.
        EXPECT_EQ(fresh.Find("Final_Score_Label").text, "0");
        EXPECT_EQ(fresh.Find("Max_Score_Label").text, "220");
        EXPECT_FLOAT_EQ(fresh.Find("Complete_Home_Btn").sx, 1);
        EXPECT_EQ(state["store"].size(), 1u);
        EXPECT_EQ(state["store"]["LEVEL_UNLOCK_8_KEY"].number(), 1);
        for (int level = 2; level <= 7; ++level) {
            EXPECT_EQ(state["LEVEL_UNLOCK_" + std::to_string(level)].number(), 0) << level;
        }
    }
}

}  // namespace
}  // namespace caption_match_test
