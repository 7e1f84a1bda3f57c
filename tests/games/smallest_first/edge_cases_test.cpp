// Level 5 at its edges: taps before the numbers are in, clashes and their
// redraws, taps off the circles, a pause, a second start tap and time up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "support/eases.h"

namespace smallest_first_test {
namespace {

// Equal to kRound_1 + kNumber_Delay[1], the time at which circle 1's number lands.
constexpr double kInput_Opens = 1.5;  // after the start tap, in the timers of that frame

using test_support::Between;

// A tap turns a circle green when its number is strictly below the other three, and a number still
// to come reads as 0. Circle 4 is the last to get its number, so between 1.7 s and 1.8 s it holds
// the one 0 and wins the comparison.
TEST_F(SmallestFirst, MissingNumbersCountAsZeroSoCircleFourCanGoGreenEarly) {
    session.Numbers({5, 6, 7, 2});
    // Only circle 1's number is in: 0 is not below 0, 5 is not below 0.
    session.Tap_At(kInput_Opens + kFrame, Spot(1, 2));
    // Seven frames after the first tap, which is past the 0.1-s lock of six. Circle 2's 6 has
    // landed by now (1.6 s, against 1.63 s here), but circles 3 and 4 still read as 0, so circle 1
    // is wrong all the same.
    session.Tap_At(kInput_Opens + 8 * kFrame, Spot(1, 1));
    EXPECT_EQ(session.Circle_At(2).image, "L5_circle_red.png");
    EXPECT_EQ(session.Circle_At(1).image, "L5_circle_red.png");

    // Only circle 4 lacks its number: 0 is below 5, 6 and 7.
    session.Tap_At(kRound_1 + 0.75, Spot(1, 4));
    EXPECT_EQ(session.Circle_At(4).image, "L5_circle_green.png");
    // A done circle holds 100 in place of its number. That is above the numbers drawn here, so it
    // does not stand in the way of the circles left.
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{5, 6, 7, 100}));
    EXPECT_EQ(session.Ints("Circle_Done"), (std::vector<int>{0, 0, 0, 1}));

    // Its number lands on it and replaces Done_Number; it stays green and done.
    session.Run_To(kRound_1 + kNumbers_In);
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{5, 6, 7, 2}));
    EXPECT_EQ(session.Ints("Circle_Done"), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(session.Circle_At(4).image, "L5_circle_green.png");
    // Number_Sprite is indexed by the number shown, not by the circle: the picture of the 2 sits
    // on circle 4.
    EXPECT_EQ(session.Node("Number_Sprite[2]")["x"].number(), Spot(1, 4).x);

    // Its number takes part in the others' judgement, and it is judged again.
    session.Tap_At(kRound_1 + 0.9, Spot(1, 1));
    EXPECT_EQ(session.Circle_At(1).image, "L5_circle_red.png") << "5 is not below 2";
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(kRound_1 + 1.05, Spot(1, 4));
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"Button.mp3"}) << "judged, not only pulsed";
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{5, 6, 7, 100}));

    // With circle 4 back at 100, the numbers 5, 6 and 7 are each the lowest in turn. The red left
    // on circle 1 by the earlier taps does not keep it from going green.
    Tap_Circles(1, {1, 2, 3}, kRound_1 + 1.2);
    EXPECT_EQ(session.Int("Score"), 20);
}

// Unlike the 2 in the test above, the 15 that lands on circle 4 is higher than 1, 2 and 3. It
// blocks none of them, and the done flag from the early tap counts towards the win.
TEST_F(SmallestFirst, EarlyGreenCircleWithTheLargestNumberNeedsNoSecondTap) {
    session.Numbers({1, 2, 3, 15});
    session.Tap_At(kRound_1 + 0.75, Spot(1, 4));
    session.Run_To(kRound_1 + kNumbers_In);
    ASSERT_EQ(session.Int("Circle_Number", 4), 15);
    Tap_Circles(1, {1, 2, 3}, kRound_1 + 0.9);
    EXPECT_EQ(session.Int("Score"), 20) << "all four done: the round is won";
    EXPECT_EQ(session.Int("Round_Open"), 0);
}

// With two numbers missing, every circle faces at least one 0 among the others. Neither another 0
// nor a drawn number is strictly below that, so no tap can be right.
TEST_F(SmallestFirst, EveryJudgedTapIsWrongWhileTwoNumbersAreMissing) {
    const double win = Win_Round(1, kRound_1);
    // Win_Round taps at 1.9, 2.05, 2.2 and 2.35 s, so the second round starts at 3.35 s. The taps
    // below fall 0.1, 0.25, 0.4 and 0.55 s into it, and circle 1's number lands at 0.5 s.
    const double start = win + kNext_Round;
    session.Numbers({4, 3, 2, 1});
    // Input is open as the second round's circles appear: circles 4, 3, 2
    // and 1, tapped while none, none, none and one number is in.
    Tap_Circles(2, {4, 3, 2, 1}, start + 0.1);
    EXPECT_EQ(Circle_Images(), (Strings(4, "L5_circle_red.png")));
    EXPECT_EQ(session.Ints("Circle_Done"), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(session.Int("Score"), 20);
}

TEST_F(SmallestFirst, GrowingCircleIsHitOnlyInsideItsCurrentBox) {
    const double start = Win_Round(1, kRound_1) + kNext_Round;
    // The touch meets the circle as the frame before left it.
    const double t = start + 0.25;
    // Stops in the very frame whose box the touch will be tested against. Tap_At then has no
    // frames left to run before its touch-down.
    session.Run_To(t - kFrame);
    Circle circle = session.Circle_At(2);
    // At less than half size, a point 2 beyond the current edge is still inside the full-size box,
    // which is what makes the miss below telling.
    ASSERT_LT(circle.sx, 0.5f);
    float half = circle.w * circle.sx / 2;
    session.Tap_At(t, {circle.x + half + 2, circle.y});
    EXPECT_EQ(session.Circle_At(2).image, "L5_circle_blue.png") << "inside its full box, outside its current one";
    EXPECT_FALSE(session.Bool("touch_paused"));

    // The circle grew during the two frames of the missed tap, so its edge has to be read again.
    circle = session.Circle_At(2);
    half = circle.w * circle.sx / 2;
    // The earliest touch-down possible after a tap at t. The miss took no lock, so this tap is
    // judged, and it is wrong because no number of the round is in yet.
    const double tap = t + 2 * kFrame;
    session.Tap_At(tap, {circle.x + half - 1, circle.y});
    EXPECT_EQ(session.Circle_At(2).image, "L5_circle_red.png");

    // The pulse starts from the scale the circle has grown to and comes back
    // to the design scale after the growth is over: started later, it wins
    // while both run.
    const Action_Start pulse{tap, Started_By::Touch};
    const Action_Start growth{start, Started_By::Timer};
    // The share of the growth that is over when the pulse begins, roughly 0.57, as the tap comes
    // 17 frames into a growth of 30.
    const auto grown = static_cast<float>(Between(0, 1, (pulse.After(0) - growth.After(0)) / kGrow_In));
    Expect_Rows(session, Pulse_Of(2, pulse, {1, 1}, engine::Vec2{grown, grown}));
}

// A point relative to circle 2 at full size, or a fixed scene point.
struct Miss_Case {
    const char* what;
    bool beside_circle_2;
    float x, y;
};

TEST_F(SmallestFirst, TapsOffTheCirclesDoNothing) {
    session.Numbers({3, 9, 12, 5});
    const Miss_Case cases[] = {
        {"between the four boxes", false, 512, 345},
        {"just right of circle 2", true, 39, 0},
        {"just below circle 2", true, 0, -39},
        {"on the score", false, 950, 435},
        {"where the start button was", false, 512, 185},
    };
    double t = kRound_1 + kNumbers_In + 0.1;
    for (const Miss_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 at =
            c.beside_circle_2 ? engine::Vec2{Spot(1, 2).x + c.x, Spot(1, 2).y + c.y} : engine::Vec2{c.x, c.y};
        const std::size_t sounds = session.Audio_Mark();
        const std::size_t log = session.Log_Mark();
        session.Tap_At(t, at);
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        EXPECT_FALSE(session.Bool("touch_paused"));
        EXPECT_EQ(Circle_Images(), Strings(4, "L5_circle_blue.png"));
        EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{3, 9, 12, 5}));
        EXPECT_EQ(session.Log_Since(log).size(), 1u) << "the touch-up is logged all the same";
        // Two frames are the shortest spacing between taps. It is far inside the 0.1-s lock, which
        // works here because a miss does not set touch_paused.
        t += 2 * kFrame;
    }
    EXPECT_EQ(session.Int("Score"), 0);
}

TEST_F(SmallestFirst, ClashKeepsTheDrawnNumberTwoFramesThenRedraws) {
    // The redraw comes at 1.63 s, ahead of circle 3's draw at 1.7 s. So the 3 goes to circle 2,
    // the 12 to circle 3 and the 5 to circle 4.
    session.Numbers({7, 7, 3, 12, 5});
    const double clash = kRound_1 + kNumber_Delay[2];
    for (const int frame : {0, 1}) {
        session.Run_To(clash + frame * kFrame);
        EXPECT_EQ(session.Int("Circle_Number", 2), 7) << "frame " << frame;
        EXPECT_EQ(session.Node("Number_Sprite[7]")["x"].number(), Spot(1, 1).x) << "on circle 1 only";
        // x = 5000 is where a number's picture waits while no circle shows it.
        EXPECT_EQ(session.Node("Number_Sprite[3]")["x"].number(), 5000);
    }
    session.Run_To(clash + 2 * kFrame);
    EXPECT_EQ(session.Int("Circle_Number", 2), 3);
    EXPECT_EQ(session.Node("Number_Sprite[3]")["x"].number(), Spot(1, 2).x);
    EXPECT_EQ(session.Node("Number_Sprite[7]")["x"].number(), Spot(1, 1).x);
    session.Run_To(kRound_1 + kNumbers_In);
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{7, 3, 12, 5}));
}

TEST_F(SmallestFirst, CircleFourRedrawsUntilItDiffersFromAllThree) {
    // The first three numbers go to circles 1 to 3. Circle 4 then draws 1, 2, 3 and 4 at 1.8 s and
    // every two frames after, and the 4 stands from 1.9 s on.
    session.Numbers({1, 2, 3, 1, 2, 3, 4});
    const double first = kRound_1 + kNumber_Delay[4];
    const int held[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        session.Run_To(first + 2 * i * kFrame);
        EXPECT_EQ(session.Int("Circle_Number", 4), held[i]) << "draw " << i + 1;
        EXPECT_EQ(session.Node("Number_Sprite[4]")["x"].number(), i < 3 ? 5000 : Spot(1, 4).x);
        for (int k = 1; k <= 3; ++k) {
            // Each number has a single picture, so placing a clashing draw would pull that picture
            // off the circle that already shows it.
            EXPECT_EQ(session.Node("Number_Sprite[" + std::to_string(k) + "]")["x"].number(), Spot(1, k).x)
                << "a clashing draw moves no number";
        }
    }
    Tap_Circles(1, {1, 2, 3, 4}, first + 0.2);
    EXPECT_EQ(session.Int("Score"), 20);
}

// Each circle gets a session of its own: the clash lasts two frames, too short for two taps, and
// the first tap would leave its lock behind.
TEST(SmallestFirstClash, TapOnEitherClashingCircleIsWrong) {
    for (const int k : {1, 2}) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const std::vector<Round_Spots> spots = Fresh_Launch_Rounds(1, 1024, 768);
        Smallest_First_Session session;
        session.Open_Level(5);
        session.Start();
        // Circle 2 holds circle 1's 7 for two frames; 3 and 4 are not in
        // yet, but 7 against 7 settles it alone.
        session.Numbers({7, 7, 1, 12, 13});
        // The touch-down falls in the second and last frame of the clash. The touch-up frame
        // already brings the redraw, so the assertions rest on what the tap left behind.
        session.Tap_At(kRound_1 + kNumber_Delay[2] + kFrame, spots[0][static_cast<std::size_t>(k)]);
        const Value state = session.State();
        EXPECT_EQ((*Find_Node(state["nodes"], "Circle_Sprite[" + std::to_string(k) + "]"))["image"].string(),
                  "L5_circle_red.png");
        // The dumped array counts from 0 while circles and their sprites count from 1.
        EXPECT_EQ(state["Circle_Done"][static_cast<std::size_t>(k - 1)].number(), 0);
    }
}

TEST_F(SmallestFirst, PauseStopsNoGameStep) {
    session.Numbers({3, 9, 12, 5});
    // The order follows the numbers upwards: 3, 5, 9, 12 on circles 1, 4, 2, 3. The win comes at
    // 2.35 s.
    const double win = Tap_Circles(1, {1, 4, 2, 3}, kRound_1 + kNumbers_In + 0.1);
    ASSERT_EQ(session.Int("Score"), 20);
    session.Numbers({1, 2, 3, 4});
    // Paused with the next round's start pending.
    session.Pause_At(win + 0.65);
    const int time_left = session.Int("Time_Left");

    session.Run_To(win + kNext_Round);
    EXPECT_EQ(session.All_Circles().size(), 4u) << "the round starts under the popup";
    EXPECT_EQ(session.Int("Round_Open"), 1);
    session.Run_To(win + kNext_Round + kNumbers_In);
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(session.Node("Number_Sprite[1]")["x"].number(), Spot(2, 1).x);

    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(session.Time() + kFrame, Spot(2, 1));
    EXPECT_EQ(session.Circle_At(1).image, "L5_circle_blue.png") << "no game taps while paused";
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    // More than a second has passed since the pause, yet the countdown has not moved, although the
    // round and its numbers came in.
    EXPECT_EQ(session.Int("Time_Left"), time_left);

    const double resume = session.Resume();
    session.Run_To(resume + 0.5);
    ASSERT_EQ(session.Int("Play_State"), 1);
    Tap_Circles(2, {1, 2, 3, 4}, resume + 0.5 + kFrame);
    EXPECT_EQ(session.Int("Score"), 40);
}

TEST_F(SmallestFirst, SecondStartTapStartsNoSecondRound) {
    session.Run_To(kRound_1 + 0.2);
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(kRound_1 + 0.3, session.Design(512, 185));
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"Button.mp3"}) << "it only clicks";
    // Run to 3.1 s, when a round started by the second tap would have its circles and all its
    // numbers in.
    session.Run_To(kRound_1 + 0.3 + kRound_1 + kNumbers_In);
    const std::vector<Circle> circles = session.All_Circles();
    ASSERT_EQ(circles.size(), 4u);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(session.Circle_At(k).x, Spot(1, k).x) << "circle " << k;
}

TEST_F(SmallestFirst, TimeUpCancelsThePendingRoundStart) {
    session.Numbers({1, 2, 3, 4});
    // Won 0.3 s before time up: its clean-up comes after time up, its next
    // round would come 0.7 s after.
    const double win = Tap_Circles(1, {1, 2, 3, 4}, 59.25);
    // Near and not equal, because the tap gaps add up with rounding error. The case depends on
    // this time: the clean-up is due at 60.2 s and the next round at 60.7 s.
    ASSERT_NEAR(win, 59.7, 1e-9);
    ASSERT_EQ(session.Int("Score"), 20);
    session.Run_To(60 + kFrame);
    ASSERT_EQ(session.Int("Play_State"), 20);
    EXPECT_EQ(session.All_Circles().size(), 4u);

    session.Run_To(win + kClean_Up + kFrame);
    EXPECT_TRUE(session.All_Circles().empty()) << "the pending clean-up still runs";
    EXPECT_EQ(session.Node("Number_Sprite[1]")["x"].number(), 5000);
    // Long past 60.7 s and the 0.8 s that the numbers of such a round would need.
    session.Run_To(64);
    EXPECT_TRUE(session.All_Circles().empty()) << "no round after time up";
    EXPECT_EQ(session.Int("Round_Open"), 0);
    EXPECT_EQ(session.Node("Final_Score_Label")["text"].string(), "20");
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_6_KEY"), 1);
}

TEST_F(SmallestFirst, TimeUpLeavesTheCirclesAndLetsPendingNumbersLand) {
    session.Numbers({1, 2, 3, 4});
    const double win = Tap_Circles(1, {1, 2, 3, 4}, 57.95);
    const double start = win + kNext_Round;
    ASSERT_NEAR(start, 59.4, 1e-9);
    session.Numbers({5, 6, 7, 8});
    session.Run_To(60 + kFrame);
    ASSERT_EQ(session.Int("Play_State"), 20);
    // The numbers are due at 59.9, 60.0, 60.1 and 60.2 s, so two are in one frame after time up
    // and the others still read as 0.
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{5, 6, 0, 0}));

    session.Run_To(start + kNumbers_In);
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(session.Node("Number_Sprite[8]")["x"].number(), Spot(2, 4).x);

    session.Run_To(64);
    const std::vector<Circle> circles = session.All_Circles();
    ASSERT_EQ(circles.size(), 4u) << "the circles on screen stay";
    for (int k = 1; k <= 4; ++k) {
        const Circle c = session.Circle_At(k);
        EXPECT_EQ(c.x, Spot(2, k).x);
        EXPECT_EQ(c.image, "L5_circle_blue.png");
        // Growth ran from 59.4 to 59.9 s and was over before time up, so full size is expected.
        EXPECT_NEAR(c.sx, 1.0f, 1e-5);
        EXPECT_EQ(c.opacity, 255);
    }
    const std::size_t sounds = session.Audio_Mark();
    // Circle 1 holds 5, the lowest of 5, 6, 7 and 8, so a tap that was still judged would turn it
    // green.
    session.Tap_At(64 + kFrame, Spot(2, 1));
    EXPECT_EQ(session.Circle_At(1).image, "L5_circle_blue.png");
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Int("Score"), 20);
}

}  // namespace
}  // namespace smallest_first_test
