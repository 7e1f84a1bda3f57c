// Level 4, Circle Tap, played through the real app on the headless driver:
// opened from the level select, started, and judged tap by tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session.h"
#include "support/timeline.h"

namespace circle_tap_test {
namespace {

using namespace test_support::timeline;
using test_support::Linear;
using Strings = std::vector<std::string>;

// Circle k (from 1) pops up k seconds after the start tap while nothing is paused.
double Pop_Time(int k) { return k; }

// Every test starts from the rand state of a fresh launch, so the circles
// come at the spots the C library's default sequence gives.
class CircleTap : public ::testing::Test {
protected:
    void SetUp() override {
        spots_ = Fresh_Launch_Spots(60, 1024, 768);
        session.Open_Level(4);
        session.Start();
    }

    engine::Vec2 Spot(int k) const { return spots_.at(static_cast<std::size_t>(k - 1)); }

    // Timeline rows on circle k, whatever the rows name it.
    void Expect_Circle_Rows(int k, const std::vector<Row>& rows) {
        Expect_Rows(
            rows, [this](double t) { session.Run_To(t); },
            [this, k](const Row& row) { return Read(session.Circle_Node(k), row.property); });
    }

    Circle_Tap_Session session;

private:
    std::vector<engine::Vec2> spots_;
};

TEST(CircleTapBuild, BuildsNoCircleAndWaitsForTheStart) {
    Circle_Tap_Session fresh;
    fresh.Open_Level(4);
    const Value state = fresh.State();
    EXPECT_EQ(state["Answer_Ready"].number(), 0);
    EXPECT_EQ(state["Play_State"].number(), 10);
    EXPECT_TRUE(fresh.Circles().empty());
    EXPECT_EQ(Find_Node(state["nodes"], "Start_Title")->find("image")->string(), "L4_start.png");
    EXPECT_EQ(Find_Node(state["nodes"], "Max_Score_Label")->find("text")->string(), "440");
}

TEST_F(CircleTap, FirstCircleOneSecondAfterTheStartThenOneWithEveryClockTick) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        session.Run_To(Pop_Time(k) - kFrame);
        EXPECT_EQ(session.Circles().size(), static_cast<std::size_t>(k - 1));
        EXPECT_EQ(session.Int("Time_Left"), 61 - k);

        session.Run_To(Pop_Time(k));
        const std::vector<Circle> circles = session.Circles();
        ASSERT_EQ(circles.size(), static_cast<std::size_t>(k)) << "earlier circles stay in the layer";
        EXPECT_EQ(session.Int("Time_Left"), 60 - k) << "made in the frame of a clock tick";
        const Circle& newest = circles.back();
        EXPECT_TRUE(newest.latest) << "Circle_Sprite holds the newest";
        EXPECT_EQ(newest.image, "L4_circle_blue.png");
        EXPECT_EQ(newest.z, 5);
        EXPECT_EQ(newest.sx, 0);
        EXPECT_EQ(newest.sy, 0);
        EXPECT_EQ(newest.opacity, 255);
        EXPECT_EQ(newest.x, Spot(k).x);
        EXPECT_EQ(newest.y, Spot(k).y);
        EXPECT_EQ(session.Int("Answer_Ready"), 1);
    }
}

TEST_F(CircleTap, SecondStartTapKeepsTheCircleTiming) {
    session.Tap_At(0.5, session.Design(512, 185));
    session.Run_To(Pop_Time(1) - kFrame);
    EXPECT_TRUE(session.Circles().empty());
    session.Run_To(Pop_Time(1));
    EXPECT_EQ(session.Circles().size(), 1u);
    session.Run_To(Pop_Time(2));
    EXPECT_EQ(session.Circles().size(), 2u);
}

TEST_F(CircleTap, SixtyCirclesAtTheFreshLaunchSpotsInsideTheMiddleOfThePlayArea) {
    session.Run_To(66);  // time up at 60 s, the results after it
    const std::vector<Circle> circles = session.Circles();
    ASSERT_EQ(circles.size(), 60u) << "one per clock tick, none after time up";
    for (int k = 1; k <= 60; ++k) {
        const Circle& c = circles[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE("circle " + std::to_string(k));
        EXPECT_EQ(c.x, Spot(k).x);
        EXPECT_EQ(c.y, Spot(k).y);
        EXPECT_GE(c.x, 307);
        EXPECT_LE(c.x, 715);
        EXPECT_GE(c.y, 192);
        EXPECT_LE(c.y, 498);
        EXPECT_EQ(c.sx, 0) << "an unhit circle ends at scale 0";
    }
    EXPECT_TRUE(circles.back().latest);
}

// A circle's scale `elapsed` into its life: up to 1.0 in 0.5 s, down to 0 in the next 0.5 s.
double Grown(double elapsed) {
    return elapsed <= 0.5 ? Run_Value(0, 1, elapsed, 0.5) : Run_Value(1, 0, elapsed - 0.5, 0.5);
}

TEST_F(CircleTap, GrowsToScaleOneInHalfASecondAndShrinksToZeroInTheNext) {
    const Action_Start popped{Pop_Time(2), Started_By::Timer};
    std::vector<Row> rows;
    for (const double e : {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
        for (const Property axis : kBoth_Axes) rows.push_back({"circle 2", axis, popped.After(e), Grown(e)});
    }
    Expect_Circle_Rows(2, rows);
    EXPECT_EQ(session.Circles().size(), 3u) << "gone as the next circle pops up";
}

// A hit 0.25 s into circle 2: the pulse from the scale the touch meets wins
// over the grow-and-shrink while both run, the shrink takes over again once
// the pulse is done, and the fade-out runs its 0.5 s.
TEST_F(CircleTap, HitCirclePulsesOverItsGrowthAndFadesOutInHalfASecond) {
    const double hit = Pop_Time(2) + 0.25;
    session.Tap_At(hit, Spot(2));
    ASSERT_EQ(session.Int("Score"), 10);
    // The touch is served before the frame's action step.
    const double met = Grown(hit - kFrame - Pop_Time(2));
    const Action_Start touched{hit, Started_By::Touch};
    const double pulse_done = touched.After(0.4);
    std::vector<Row> rows = Pulse_Rows("circle 2", touched, {0.2, met, 1.1, 1.0});
    for (const Property axis : kBoth_Axes) {
        rows.push_back({"circle 2", axis, pulse_done + kFrame, Grown(pulse_done + kFrame - Pop_Time(2))});
    }
    rows = Joined(
        {rows, Move_Rows("circle 2", Property::Opacity, touched, 0.5, 255, 0, Linear, {0.1, 0.25, 0.4, 0.5})});
    Expect_Circle_Rows(2, rows);
}

TEST_F(CircleTap, FirstCircleCanBeHitOnlyOnceInputOpens) {
    // Input opens at 1.5 s, after the touches of that frame.
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(1.2, Spot(1));
    session.Down_At(1.5, Spot(1));
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Int("Score"), 0);
    EXPECT_EQ(session.Int("Play_State"), 1);

    session.Down_At(1.5 + kFrame, Spot(1));
    EXPECT_EQ(session.Int("Score"), 10) << "judged from the frame after input opens";
    EXPECT_EQ(session.Latest().image, "L4_circle_green.png");
}

TEST_F(CircleTap, HitTurnsTheCircleGreenAndRewardsIt) {
    const engine::Vec2 at = Spot(2);
    const double hit = Pop_Time(2) + 0.25;
    const std::size_t sounds = session.Audio_Mark();
    session.Down_At(hit, at);

    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3", "awesome.mp3"}));
    const Circle circle = session.Latest();
    EXPECT_EQ(circle.image, "L4_circle_green.png");
    EXPECT_EQ(session.Int("Answer_Ready"), 0);
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Node("Score_Label")["text"].string(), "10");
    const Value badge = session.Node("Result_Badge");
    EXPECT_TRUE(badge["visible"].boolean());
    EXPECT_EQ(badge["image"].string(), "Perfect.png");
    EXPECT_FALSE(session.Node("Scroll_Sprite[1]")["visible"].boolean()) << "10 points are below one bar step";

    std::vector<Value> rewards = session.Nodes_With("plus_ten.png");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["z"].number(), 10);
    // Actions started by a touch take their first step in the same frame:
    // one thirtieth of the rise from the touch point.
    EXPECT_EQ(rewards[0]["x"].number(), at.x);
    EXPECT_NEAR(rewards[0]["y"].number(), at.y + at.y * 0.1 / 30, 1e-3);

    session.Run_To(hit + 0.5);
    rewards = session.Nodes_With("plus_ten.png");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["x"].number(), at.x);
    EXPECT_NEAR(rewards[0]["y"].number(), at.y * 1.1, 1e-3);
    EXPECT_EQ(rewards[0]["opacity"].number(), 0);
    EXPECT_EQ(session.Circles().size(), 2u) << "a hit circle stays in the layer";

    session.Run_To(Pop_Time(3));
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean()) << "the next circle hides the badge";
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
}

TEST_F(CircleTap, InputLockHoldsTouchesForATenthOfASecond) {
    const double hit = Pop_Time(2) + 0.3;
    const std::size_t log = session.Log_Mark();
    session.Tap_At(hit, Spot(2));
    EXPECT_TRUE(session.Bool("touch_paused"));
    const std::vector<float> hitPos{Spot(2).x, Spot(2).y};

    // Neither the hit's own touch-up nor a later tap reach the level.
    session.Tap_At(hit + 4 * kFrame, {700, 250});
    const Value locked = session.State();
    EXPECT_EQ(locked["Touch_Pos"][0].number(), hitPos[0]);
    EXPECT_EQ(locked["Touch_Pos"][1].number(), hitPos[1]);
    EXPECT_TRUE(session.Log_Since(log).empty());

    session.Run_To(hit + 5 * kFrame);
    EXPECT_TRUE(session.Bool("touch_paused"));
    session.Run_To(hit + 6 * kFrame);
    EXPECT_FALSE(session.Bool("touch_paused")) << "unlocked 0.1 s after the hit";
    session.Tap_At(hit + 7 * kFrame, {700, 250});
    EXPECT_EQ(session.State()["Touch_Pos"][0].number(), 700);
    EXPECT_EQ(session.Log_Since(log), (Strings{"x==>700.000000,y==>250.000000"}));
    EXPECT_EQ(session.Int("Score"), 10);
}

TEST_F(CircleTap, HeldTouchOnAHitEndsWithTheTouchLogLine) {
    const std::size_t log = session.Log_Mark();
    session.Down_At(Pop_Time(2) + 0.3, Spot(2));
    session.Run_To(Pop_Time(2) + 0.5);
    session.Up(Spot(2));
    EXPECT_EQ(session.Log_Since(log), (Strings{"x==>422.000000,y==>355.000000"}));
}

TEST_F(CircleTap, SecondTapOnAHitCircleIsNotJudged) {
    session.Tap_At(Pop_Time(2) + 0.2, Spot(2));
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(Pop_Time(2) + 0.4, Spot(2));
    EXPECT_EQ(session.State()["Touch_Pos"][0].number(), Spot(2).x) << "delivered once the lock is over";
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Nodes_With("plus_ten.png").size(), 1u);
}

// A tap at a point relative to the circle's centre.
struct Miss_Case {
    const char* what;
    float dx, dy;  // in units of the full half-width (65)
};

TEST_F(CircleTap, MissHasNoEffect) {
    const Miss_Case cases[] = {
        {"far from the circle", -4.0f, 3.5f},
        {"beside the growing circle", 0.6f, 0.0f},
        {"above the growing circle", 0.0f, 0.6f},
        {"past the corner of its box", 0.55f, 0.55f},
    };
    int k = 2;
    for (const Miss_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0.25 s into circle k the touch meets it at scale 14/30: a box 61 wide.
        const double t = Pop_Time(k) + 0.25;
        const engine::Vec2 at{Spot(k).x + c.dx * 65, Spot(k).y + c.dy * 65};
        const std::size_t sounds = session.Audio_Mark();
        const std::size_t log = session.Log_Mark();
        session.Tap_At(t, at);
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        EXPECT_EQ(session.Int("Score"), 0);
        EXPECT_EQ(session.Int("Answer_Ready"), 1);
        EXPECT_FALSE(session.Bool("touch_paused"));
        EXPECT_EQ(session.Latest().image, "L4_circle_blue.png");
        EXPECT_EQ(session.Log_Since(log).size(), 1u) << "the touch-up is logged all the same";
        ++k;
    }
    EXPECT_TRUE(session.Nodes_With("plus_ten.png").empty());
}

TEST_F(CircleTap, ShrinkingCircleIsHitOnlyInsideItsCurrentBox) {
    // 0.8 s into circle 2 it is shrinking, well under its full size.
    const double t = Pop_Time(2) + 0.8;
    session.Run_To(t - kFrame);
    Circle circle = session.Latest();
    ASSERT_LT(circle.sx, 0.5f);
    float half = circle.w * circle.sx / 2;
    session.Tap_At(t, {circle.x + half + 2, circle.y});
    EXPECT_EQ(session.Int("Score"), 0) << "inside its full-size box, outside its current one";

    circle = session.Latest();  // the box the next touch-down meets
    half = circle.w * circle.sx / 2;
    session.Tap_At(t + 2 * kFrame, {circle.x + half - 1, circle.y});
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Latest().image, "L4_circle_green.png");
}

TEST_F(CircleTap, EarlierCircleIsNotTestedOnceANewOnePops) {
    ASSERT_NE(Spot(2).x, Spot(3).x);
    // Circle 2, unhit, ends at scale 0: its box is then its centre point.
    session.Tap_At(Pop_Time(3) + kFrame, Spot(2));
    session.Tap_At(Pop_Time(3) + 0.1, Spot(2));
    EXPECT_EQ(session.Int("Score"), 0);
    EXPECT_EQ(session.Circles().at(1).image, "L4_circle_blue.png");

    session.Tap_At(Pop_Time(3) + 0.2, Spot(3));
    EXPECT_EQ(session.Int("Score"), 10) << "the newest circle is";
}

TEST_F(CircleTap, PauseWhileGrowingLetsTheCircleFinishAndHoldsTheNextOne) {
    // The drawer's pause lands 0.2 s into circle 3.
    session.Pause_At(Pop_Time(3) + 0.2);
    ASSERT_LT(session.Latest().sx, 0.5f);

    session.Run_To(Pop_Time(3) + 0.5);
    EXPECT_NEAR(session.Latest().sx, 1.0f, 1e-4) << "it grows on under the popup";
    session.Run_To(Pop_Time(6) + 0.3);
    EXPECT_EQ(session.Circles().size(), 3u) << "no circle while paused";
    EXPECT_EQ(session.Latest().sx, 0);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_EQ(session.Int("Time_Left"), 57);

    const double resume = session.Resume();
    session.Run_To(resume + 0.5 - kFrame);
    EXPECT_EQ(session.Int("Play_State"), 20);
    session.Run_To(resume + 0.5);
    EXPECT_EQ(session.Int("Play_State"), 1);
    session.Run_To(resume + 1.0 - kFrame);
    EXPECT_EQ(session.Circles().size(), 3u);
    session.Run_To(resume + 1.0);
    EXPECT_EQ(session.Circles().size(), 4u) << "the next circle 1.0 s after the resume tap";
    EXPECT_EQ(session.Int("Time_Left"), 56) << "with the first clock tick after it";
    EXPECT_EQ(session.Latest().x, Spot(4).x);
    session.Run_To(resume + 2.0);
    EXPECT_EQ(session.Circles().size(), 5u);
}

// A pause within 0.5 s of a resume leaves the resume's input opening
// pending: input opens under the popup with the clock and the circles stopped.
TEST_F(CircleTap, HitUnderThePausePopupAfterAQuickSecondPauseScoresAndNothingElseMoves) {
    session.Pause_At(Pop_Time(3) + 0.1);
    const int time_left = session.Int("Time_Left");
    const double resume = session.Resume();
    // The resume closed the drawer: open it again and take the pause item
    // where it is while it slides out.
    session.Tap_Node(*session.probe().node("Setting_Btn"));
    session.step();
    session.Tap_Node(*session.probe().node("Drawer_Pause_Btn"));
    session.step();
    ASSERT_LT(session.Time(), resume + 0.5);
    ASSERT_EQ(session.Node("Resume_Btn")["x"].number(), 512) << "paused again";
    ASSERT_EQ(session.Int("Play_State"), 20);

    session.Run_To(resume + 0.5);
    ASSERT_EQ(session.Int("Play_State"), 1) << "opened under the popup";
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(resume + 0.5 + kFrame, Spot(3));
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3", "awesome.mp3"}));
    EXPECT_EQ(session.Latest().image, "L4_circle_green.png");

    session.Run_To(resume + 4.0);
    EXPECT_EQ(session.Circles().size(), 3u) << "no circle until the next resume";
    EXPECT_EQ(session.Int("Time_Left"), time_left) << "the clock stays stopped";
    EXPECT_EQ(session.Int("Play_State"), 1);
    EXPECT_EQ(session.Node("Popup_Panel")["sy"].number(), 1) << "under the pause popup all along";
}

TEST_F(CircleTap, ProgressBarAndStarsFollowTheHits) {
    // Hit circles 2 to 46, 0.3 s after each pops: 450 points.
    for (int k = 2; k <= 46; ++k) {
        session.Tap_At(Pop_Time(k) + 0.3, Spot(k));
        const int score = 10 * (k - 1);
        ASSERT_EQ(session.Int("Score"), score);
        const Value state = session.State();
        const int segments = std::min(11, score / 40);
        for (int s = 1; s <= 11; ++s) {
            const Value* segment = Find_Node(state["nodes"], "Scroll_Sprite[" + std::to_string(s) + "]");
            ASSERT_EQ((*segment)["visible"].boolean(), s <= segments) << "segment " << s << " at " << score;
        }
        const int stars[] = {160, 280, 360};
        for (int i = 0; i < 3; ++i) {
            const bool earned = score >= stars[i];
            const Value* icon = Find_Node(state["nodes"], "Star_Icon[" + std::to_string(i + 1) + "]");
            ASSERT_EQ((*icon)["visible"].boolean(), earned) << "star " << i + 1 << " at " << score;
            ASSERT_EQ(state["Star_Earned"][static_cast<std::size_t>(i)].number(), earned ? 1 : 0);
        }
    }
    session.Run_To(60 + 4.0);
    EXPECT_EQ(session.Node("Final_Score_Label")["text"].string(), "450");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(session.Node("Big_Star[" + std::to_string(i) + "]")["sx"].number(), 1);
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_5_KEY"), 1);
    EXPECT_EQ(session.Int("LEVEL_UNLOCK_5"), 1);
}

// The clock's last tick (00:00) comes at 60 s and time up in the frame after
// it; touches are served first in a frame, so both frames still judge.
TEST(CircleTapTimeUp, HitInTheLastFramesBeforeTimeUpCounts) {
    struct Case {
        double at;
        int circle;  // the latest one then
        bool counts;
    };
    const Case cases[] = {
        {60.0, 59, true},           // the frame of the 00:00 tick
        {60.0 + kFrame, 60, true},  // the frame of time up: circle 60 is a point
        {60.0 + 2 * kFrame, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        const std::vector<engine::Vec2> spots = Fresh_Launch_Spots(60, 1024, 768);
        Circle_Tap_Session session;
        session.Open_Level(4);
        session.Start();
        const std::size_t sounds = session.Audio_Mark();
        session.Tap_At(c.at, spots[static_cast<std::size_t>(c.circle - 1)]);
        session.Run_To(64);
        const Value state = session.State();
        EXPECT_EQ(state["Score"].number(), c.counts ? 10 : 0);
        EXPECT_EQ(state["Play_State"].number(), 20);
        EXPECT_FALSE((*Find_Node(state["nodes"], "Result_Badge"))["visible"].boolean())
            << "time up hides the badge";
        EXPECT_EQ((*Find_Node(state["nodes"], "Final_Score_Label"))["text"].string(), c.counts ? "10" : "0");
        const Strings hit{"Button.mp3", "awesome.mp3", "Complete.mp3"};
        EXPECT_EQ(session.Effects_Since(sounds), c.counts ? hit : Strings{"Complete.mp3"});
        EXPECT_EQ(session.Circles().size(), 60u);
    }
}

}  // namespace
}  // namespace circle_tap_test
