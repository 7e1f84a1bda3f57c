// Level 5, Smallest First, played through the real app on the headless
// driver: the board, the rounds, the numbers, the judgement and the win.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_unit.h"
#include "fixture.h"

namespace smallest_first_test {
namespace {

// The state is read straight after Open_Level, without a start tap, so what stands here is the
// work of the level's build alone. Later tests rely on it: a number that is not in play sits at
// 5000, 5000.
TEST(SmallestFirstBuild, ParksFifteenNumbersAndShowsNoCircle) {
    Smallest_First_Session session;
    session.Open_Level(5);
    const Value state = session.State();
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("number " + std::to_string(n));
        const Value* number = Find_Node(state["nodes"], "Number_Sprite[" + std::to_string(n) + "]");
        // Find_Node gives a null pointer when the dump has no such node, and the lines below
        // dereference it, so the test has to stop here.
        ASSERT_NE(number, nullptr);
        EXPECT_EQ((*number)["image"].string(), "L5_Num_" + std::to_string(n) + ".png");
        // 5000 lies far outside the 1024 x 768 screen, so all fifteen pictures exist from the
        // build on, at full opacity, without being seen.
        EXPECT_EQ((*number)["x"].number(), 5000);
        EXPECT_EQ((*number)["y"].number(), 5000);
        EXPECT_EQ((*number)["sx"].number(), 1);
        EXPECT_EQ((*number)["z"].number(), 6);
        EXPECT_EQ((*number)["opacity"].number(), 255);
    }
    EXPECT_TRUE(session.All_Circles().empty());
    EXPECT_EQ(state["Round_Open"].number(), 0);
    EXPECT_EQ(state["Circle_Number"].size(), 4u);
    EXPECT_EQ(state["Circle_Done"].size(), 4u);
    EXPECT_EQ(state["Play_State"].number(), 10);
    EXPECT_EQ((*Find_Node(state["nodes"], "Start_Title"))["image"].string(), "L5_start.png");
    EXPECT_EQ((*Find_Node(state["nodes"], "Max_Score_Label"))["text"].string(), "220");
    const Strings& host = session.driver().host().commands();
    // back() on an empty list is undefined, hence the ASSERT before the last command is read.
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(host.back(), app::adUnitId()) << "the level's build sends the ad unit";
}

TEST_F(SmallestFirst, RoundStartsOneSecondAfterTheStartTapWithFourCirclesGrowingIn) {
    // Stopping one frame short of the start and then on it pins the round to that exact frame; a
    // check at the start alone would also pass if the circles came too early.
    session.Run_To(kRound_1 - kFrame);
    EXPECT_TRUE(session.All_Circles().empty());
    EXPECT_EQ(session.Int("Round_Open"), 0);

    session.Run_To(kRound_1);
    ASSERT_EQ(session.All_Circles().size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const Circle c = session.Circle_At(k);
        EXPECT_EQ(c.image, "L5_circle_blue.png");
        EXPECT_EQ(c.x, Spot(1, k).x);
        EXPECT_EQ(c.y, Spot(1, k).y);
        // The growth is started by a timer and has not taken a step in the frame the circles
        // appear, so the scale still reads exactly 0.
        EXPECT_EQ(c.sx, 0);
        EXPECT_EQ(c.sy, 0);
        EXPECT_EQ(c.z, 5);
        EXPECT_EQ(c.opacity, 255);
    }
    EXPECT_EQ(session.Int("Round_Open"), 1) << "open as soon as the circles appear";
    // 0 marks a circle whose number has not arrived yet; real numbers begin at 1.
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean());

    // From scale 0 to the design scale, 1 on this screen, started by the
    // round's timer; then they rest there.
    const Action_Start grow{kRound_1, Started_By::Timer};
    std::vector<Row> rows;
    for (int k = 1; k <= 4; ++k) {
        for (const Property axis : kBoth_Axes) {
            // Each pass appends the rows of one circle on one axis, and the extra row one second
            // after the start catches a scale that drifts on after the growth.
            rows = Joined({rows, Move_Rows(Circle_Name(k), axis, grow, kGrow_In, 0, 1)});
            rows.push_back({Circle_Name(k), axis, grow.After(1.0), 1, "grown"});
        }
    }
    // The rows are gathered for all four circles first because the session's time only runs
    // forward: checking circle 1 to its end would leave the growth of circle 2 already over.
    Expect_Rows(session, rows);
}

TEST_F(SmallestFirst, CirclesOfManyRoundsLieInTheirOwnBoxes) {
    // Each box's bounds on 1024 x 768, the upper one excluded.
    const float x_from[5] = {0, 307, 563, 307, 563}, x_below[5] = {0, 460, 716, 460, 716};
    // Slot 0 is a filler so that k indexes directly. Circles 1 and 2 share one y band and 3 and 4
    // the other: 0.65 * 768 = 499.2 truncates to 499, so the largest y for circle 1 is 498.
    const float y_from[5] = {0, 384, 384, 192, 192}, y_below[5] = {0, 499, 499, 307, 307};
    double start = kRound_1;
    for (int r = 1; r <= 8; ++r) {
        session.Run_To(start);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("round " + std::to_string(r) + ", circle " + std::to_string(k));
            const Circle c = session.Circle_At(k);
            // The spots come from one running rand sequence, so a single extra or missing draw in
            // round 1 would show as wrong spots in the rounds after it.
            EXPECT_EQ(c.x, Spot(r, k).x) << "x first, then y, circle by circle";
            EXPECT_EQ(c.y, Spot(r, k).y);
            EXPECT_GE(c.x, x_from[k]);
            EXPECT_LT(c.x, x_below[k]);
            EXPECT_GE(c.y, y_from[k]);
            EXPECT_LT(c.y, y_below[k]);
        }
        // Win_Round returns the time of the winning tap, from which the next round's start is
        // counted. The rounds have to be won in turn, since a round left open is not followed by
        // another.
        start = Win_Round(r, start) + kNext_Round;
    }
}

TEST_F(SmallestFirst, NumbersArriveOneByOneOntoTheirCircles) {
    const int numbers[5] = {0, 3, 9, 12, 5};
    // The draws must be queued before the circles take them. These four are distinct, so no redraw
    // shifts the queue.
    session.Numbers({3, 9, 12, 5});
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const double at = kRound_1 + kNumber_Delay[k];
        // For each circle the frame before its delay is checked as well as the delay itself, so a
        // number that came early, or all four coming together, would fail.
        session.Run_To(at - kFrame);
        EXPECT_EQ(session.Int("Circle_Number", k), 0);
        const Value before = session.Node("Number_Sprite[" + std::to_string(numbers[k]) + "]");
        EXPECT_EQ(before["x"].number(), 5000);

        session.Run_To(at);
        // The index given to Int counts from 1 like the circles, unlike the raw state array, which
        // counts from 0.
        EXPECT_EQ(session.Int("Circle_Number", k), numbers[k]);
        const Value number = session.Node("Number_Sprite[" + std::to_string(numbers[k]) + "]");
        EXPECT_EQ(number["x"].number(), Spot(1, k).x);
        EXPECT_EQ(number["y"].number(), Spot(1, k).y);
        EXPECT_EQ(number["opacity"].number(), 255);
    }
    int parked = 0;
    for (int n = 1; n <= 15; ++n) {
        if (session.Node("Number_Sprite[" + std::to_string(n) + "]")["x"].number() == 5000) ++parked;
    }
    // Four of the fifteen numbers are in play, so 15 - 4 = 11 are still parked.
    EXPECT_EQ(parked, 11);
}

TEST_F(SmallestFirst, DrawsReduceOverTheWholeUnsignedRange) {
    // 1 + r mod 15 taken unsigned: the top half of the range is no negative number.
    session.driver().draw({0, 4294967294u, 2147483648u, 4294967293u});
    // The draws are put in raw because Numbers can only queue small values, n - 1 for a number n.
    session.Run_To(kRound_1 + kNumbers_In);
    // The remainders by 15 are 0, 14, 8 and 13, which give 1, 15, 9 and 14. Read as signed,
    // 2147483648 would be negative with remainder -8, and the third circle would get -7 instead of
    // 9.
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{1, 15, 9, 14}));
    EXPECT_EQ(session.Node("Number_Sprite[15]")["x"].number(), Spot(1, 2).x);
}

// A round's numbers, the circles tapped in order once all are in, and what
// stands after the last tap.
struct Judge_Case {
    const char* what;
    std::vector<int> numbers;
    // Circle indices from 1 to 4, not the numbers on them; a circle may come up twice.
    std::vector<int> taps;
    Strings images;               // "b"lue, "g"reen, "r"ed for circles 1 to 4
    // 100 stands for a circle already tapped right, and all four slots are 0 again once the round
    // is won.
    std::vector<int> circle_number;
    std::vector<int> done;
    // Also tells whether the round was won: any score above 0 means it must be closed.
    int score;
};

// A tap is right when the circle's number is below the other three as they stand at that moment. A
// done circle counts as 100, above every number from 1 to 15, so it no longer blocks the rest.
// With 3, 9, 12, 5, tapping circle 1 leaves 100, 9, 12, 5; now 5 is the lowest and circle 4 is
// right, while 9 on circle 2 is still wrong.
TEST(SmallestFirstJudge, TapIsRightOnlyBelowEachOfTheOtherThree) {
    const Judge_Case cases[] = {
        {"the smallest first", {3, 9, 12, 5}, {1}, {"g", "b", "b", "b"}, {100, 9, 12, 5}, {1, 0, 0, 0}, 0},
        {"a larger one first", {3, 9, 12, 5}, {2}, {"b", "r", "b", "b"}, {3, 9, 12, 5}, {0, 0, 0, 0}, 0},
        {"the largest first", {3, 9, 12, 5}, {3}, {"b", "b", "r", "b"}, {3, 9, 12, 5}, {0, 0, 0, 0}, 0},
        {"the second smallest after the smallest", {3, 9, 12, 5}, {1, 4}, {"g", "b", "b", "g"}, {100, 9, 12, 100},
         {1, 0, 0, 1}, 0},
        {"skipping one", {3, 9, 12, 5}, {1, 2}, {"g", "r", "b", "b"}, {100, 9, 12, 5}, {1, 0, 0, 0}, 0},
        {"wrong, then right on the same circle", {3, 9, 12, 5}, {4, 1, 4}, {"g", "b", "b", "g"}, {100, 9, 12, 100},
         {1, 0, 0, 1}, 0},
        {"ascending order wins", {3, 9, 12, 5}, {1, 4, 2, 3}, {"g", "g", "g", "g"}, {0, 0, 0, 0}, {0, 0, 0, 0}, 20},
        {"a wrong tap on the way costs nothing", {3, 9, 12, 5}, {1, 2, 4, 2, 3}, {"g", "g", "g", "g"},
         {0, 0, 0, 0}, {0, 0, 0, 0}, 20},
        {"1 and 15", {15, 1, 2, 14}, {2, 3, 4, 1}, {"g", "g", "g", "g"}, {0, 0, 0, 0}, {0, 0, 0, 0}, 20},
        {"neighbours", {8, 7, 9, 10}, {1, 2, 1}, {"g", "g", "b", "b"}, {100, 100, 9, 10}, {1, 1, 0, 0}, 0},
    };
    for (const Judge_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This has to come before the session in every case: it also puts rand back to its
        // unseeded start, which the previous case's session has moved on. Without it the circles
        // would lie elsewhere than the spots tapped below.
        const std::vector<Round_Spots> spots = Fresh_Launch_Rounds(1, 1024, 768);
        Smallest_First_Session session;
        session.Open_Level(5);
        session.Start();
        session.Numbers(c.numbers);
        // The first tap waits until all four numbers are in, since a circle without one still
        // counts as 0 in the comparison.
        double t = kRound_1 + kNumbers_In + 0.1;
        for (const int k : c.taps) {
            session.Tap_At(t, spots[0][static_cast<std::size_t>(k)]);
            // The gap has to outlast the 0.1 s input lock that follows a judged tap, or the next
            // tap in the list would be swallowed.
            t += kTap_Gap;
        }
        // Read before the clean-up, so even after a win the four circles are still in the scene
        // with their last pictures.
        const Value state = session.State();
        for (int k = 1; k <= 4; ++k) {
            const Value* circle = Find_Node(state["nodes"], "Circle_Sprite[" + std::to_string(k) + "]");
            ASSERT_NE(circle, nullptr);
            // The images are listed from index 0, so circle k is entry k - 1, and its first letter
            // picks the picture.
            EXPECT_EQ((*circle)["image"].string(), Circle_Picture(c.images[static_cast<std::size_t>(k - 1)][0]))
                << "circle " << k;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(state["Circle_Number"][i].number(), c.circle_number[i]) << "circle " << i + 1;
            EXPECT_EQ(state["Circle_Done"][i].number(), c.done[i]) << "circle " << i + 1;
        }
        EXPECT_EQ(state["Score"].number(), c.score);
        // In these cases a score above 0 comes only with a win, which closes the round; after any
        // other sequence it must still be open for taps.
        EXPECT_EQ(state["Round_Open"].number(), c.score > 0 ? 0 : 1);
    }
}

TEST_F(SmallestFirst, JudgedTapClicksAndLocksInputForATenthOfASecond) {
    session.Numbers({3, 9, 12, 5});
    const double tap = kRound_1 + kNumbers_In + 0.1;
    // Both marks are taken before the tap, so the start tap's own sound and log lines stay out of
    // the checks.
    const std::size_t sounds = session.Audio_Mark();
    const std::size_t log = session.Log_Mark();
    session.Tap_At(tap, Spot(1, 2));  // wrong
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"Button.mp3"}) << "a wrong tap has no sound of its own";
    EXPECT_TRUE(session.Bool("touch_paused"));

    // In the lock the touch reaches nothing: the right circle stays blue.
    session.Tap_At(tap + 3 * kFrame, Spot(1, 1));
    EXPECT_EQ(session.Circle_At(1).image, "L5_circle_blue.png");
    // Circles 1 and 2 lie in separate x ranges, 307 to 459 and 563 to 715, so x alone shows that
    // the locked touch did not overwrite the position of the judged one.
    EXPECT_EQ(session.State()["Touch_Pos"][0].number(), Spot(1, 2).x);
    EXPECT_TRUE(session.Log_Since(log).empty()) << "nor its touch-up, nor the judged tap's";

    // Six frames make up the 0.1 s. The lock must still hold on the fifth and be gone on the
    // sixth.
    session.Run_To(tap + 5 * kFrame);
    EXPECT_TRUE(session.Bool("touch_paused"));
    session.Run_To(tap + 6 * kFrame);
    EXPECT_FALSE(session.Bool("touch_paused")) << "unlocked 0.1 s after the tap";

    const std::size_t later = session.Audio_Mark();
    // One frame after the unlock, the circle that ignored the locked touch is judged normally, so
    // that touch left nothing behind.
    session.Tap_At(tap + 7 * kFrame, Spot(1, 1));  // right
    EXPECT_EQ(session.Circle_At(1).image, "L5_circle_green.png");
    EXPECT_EQ(session.Effects_Since(later), Strings{"Button.mp3"});
    EXPECT_TRUE(session.Bool("touch_paused")) << "a right tap locks too";
    // Points come with the fourth right tap only, not with each one.
    EXPECT_EQ(session.Int("Score"), 0);
}

TEST_F(SmallestFirst, TapOnADoneCircleOnlyPulses) {
    session.Numbers({3, 9, 12, 5});
    const double first = kRound_1 + kNumbers_In + 0.1;
    session.Tap_At(first, Spot(1, 1));
    Expect_Rows(session, Pulse_Of(1, {first, Started_By::Touch}));

    // Half a second is well past the first tap's lock, so whatever is silent here is due to the
    // circle being done and not to blocked input.
    const double again = first + 0.5;
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(again, Spot(1, 1));
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_FALSE(session.Bool("touch_paused")) << "no lock";
    EXPECT_EQ(session.Circle_At(1).image, "L5_circle_green.png");
    // The done circle keeps its 100 and the others their numbers: the second tap was not judged
    // again.
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{100, 9, 12, 5}));
    // So the next circle is judged at once, well inside a lock's tenth.
    session.Tap_At(again + 2 * kFrame, Spot(1, 4));
    // Two frames are fewer than the six of a lock, so this tap would have been lost had the done
    // circle started one.
    EXPECT_EQ(session.Circle_At(4).image, "L5_circle_green.png");

    // The done circle pulses as any other: seen at its peak and at rest, the
    // tap on circle 4 being too close behind for the quarters.
    const std::vector<Row> peak_and_rest = Pulse_Rows(Circle_Name(1), {again, Started_By::Touch},
                                                      {kPulse_Leg, 1, kPulse, 1}, {kPulse_Leg, 2 * kPulse_Leg});
    Expect_Rows(session, Joined({Pulse_Of(4, {again + 2 * kFrame, Started_By::Touch}), peak_and_rest}));
}

TEST_F(SmallestFirst, WinScoresTwentyFromTheTouchPoint) {
    session.Numbers({3, 9, 12, 5});
    // Tap_Circles returns the time of its last tap. The fourth tap is left out so that it can be
    // made by hand below.
    const double last = Tap_Circles(1, {1, 4, 2}, kRound_1 + kNumbers_In + 0.1) + kTap_Gap;
    const std::size_t sounds = session.Audio_Mark();
    const engine::Vec2 at = Spot(1, 3);
    // Only the touch-down is sent, so everything checked next happens on the press, without
    // waiting for the finger to lift.
    session.Down_At(last, at);

    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3", "awesome.mp3"}));
    const Value state = session.State();
    EXPECT_EQ(state["Score"].number(), 20);
    EXPECT_EQ(state["Round_Open"].number(), 0);
    // The win clears the slots at once, including the 100s, well before the circles themselves are
    // removed.
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(session.Ints("Circle_Done"), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(session.Node("Score_Label")["text"].string(), "20");
    EXPECT_TRUE(session.Node("Scroll_Sprite[1]")["visible"].boolean()) << "one bar step of 20";
    EXPECT_FALSE(session.Node("Scroll_Sprite[2]")["visible"].boolean());
    const Value badge = session.Node("Result_Badge");
    EXPECT_TRUE(badge["visible"].boolean());
    EXPECT_EQ(badge["image"].string(), "Perfect.png");
    std::vector<Value> rewards = session.Nodes_With("plus_20.png");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["z"].number(), 10);
    EXPECT_NEAR(rewards[0]["x"].number(), at.x, 1e-3);
    // Started in the touch's frame, it took its first step in it.
    EXPECT_NEAR(rewards[0]["y"].number(), at.y + at.y * 0.1 / 30, 1e-3);

    session.Run_To(last + 0.5);
    rewards = session.Nodes_With("plus_20.png");
    ASSERT_EQ(rewards.size(), 1u) << "the reward stays in the scene";
    EXPECT_NEAR(rewards[0]["y"].number(), at.y * 1.1, 1e-3);
    EXPECT_EQ(rewards[0]["opacity"].number(), 0);
}

TEST_F(SmallestFirst, WonRoundFadesAndIsCleanedUpBeforeTheNextStarts) {
    session.Numbers({3, 9, 12, 5});
    // The last tap of the list is the winning one, so the returned time is the base for the fade,
    // the clean-up and the next round.
    const double win = Tap_Circles(1, {1, 4, 2, 3}, kRound_1 + kNumbers_In + 0.1);
    ASSERT_EQ(session.Int("Score"), 20);

    // The winning touch fades the four circles and the numbers on them.
    std::vector<std::string> fading;
    for (const int n : {3, 9, 12, 5}) fading.push_back(Number_Name(n));
    for (int k = 1; k <= 4; ++k) fading.push_back(Circle_Name(k));
    std::vector<Row> fades;
    for (const std::string& node : fading) {
        fades = Joined({fades, Move_Rows(node, Property::Opacity, {win, Started_By::Touch}, kFade_Out, 255, 0)});
    }
    Expect_Rows(session, fades);

    // The frame before the clean-up still has everything in place: circles and numbers are faded
    // out, not yet moved or removed.
    session.Run_To(win + kClean_Up - kFrame);
    EXPECT_EQ(session.All_Circles().size(), 4u);
    EXPECT_EQ(session.Node("Number_Sprite[9]")["x"].number(), Spot(1, 2).x);
    EXPECT_EQ(session.Node("Number_Sprite[9]")["opacity"].number(), 0);

    session.Run_To(win + kClean_Up);
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("number " + std::to_string(n));
        const Value number = session.Node("Number_Sprite[" + std::to_string(n) + "]");
        EXPECT_EQ(number["x"].number(), 5000);
        EXPECT_EQ(number["y"].number(), 5000);
        // Opacity has to be restored along with the position, because the same picture is used
        // again and would otherwise arrive invisible in a later round.
        EXPECT_EQ(number["opacity"].number(), 255) << "parked fully opaque for the next round";
    }
    // The numbers are checked in the clean-up's own frame, the circles one frame later.
    session.Run_To(win + kClean_Up + kFrame);
    EXPECT_TRUE(session.All_Circles().empty()) << "the round's circles left the scene";
    EXPECT_EQ(session.Nodes_With("plus_20.png").size(), 1u) << "the reward is not a circle";

    session.Run_To(win + kNext_Round - kFrame);
    EXPECT_TRUE(session.All_Circles().empty());
    // The round stays closed and the badge up through the whole pause; both change only in the
    // frame the next round starts.
    EXPECT_EQ(session.Int("Round_Open"), 0);
    EXPECT_TRUE(session.Node("Result_Badge")["visible"].boolean());

    // Queued just before the start, so that the second round's circles are the next to draw.
    session.Numbers({4, 1, 2, 3});
    session.Run_To(win + kNext_Round);
    ASSERT_EQ(session.All_Circles().size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        const Circle c = session.Circle_At(k);
        EXPECT_EQ(c.image, "L5_circle_blue.png");
        // The second round goes on in the same rand sequence, so its spots are those of round 2
        // and not round 1 again.
        EXPECT_EQ(c.x, Spot(2, k).x) << "circle " << k;
        EXPECT_EQ(c.y, Spot(2, k).y);
        EXPECT_EQ(c.sx, 0);
        EXPECT_EQ(c.opacity, 255);
    }
    EXPECT_EQ(session.Int("Round_Open"), 1);
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean());
    session.Run_To(win + kNext_Round + kNumbers_In);
    EXPECT_EQ(session.Ints("Circle_Number"), (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(SmallestFirst, CleanUpRemovesOnlyTheCirclesOfTheRoundItEnds) {
    const double first_win = Win_Round(1, kRound_1);
    const double second = first_win + kNext_Round;
    session.Numbers({6, 2, 11, 8});
    // The second round is left unwon for a while: its circles stay, and no
    // clean-up is pending to take them.
    session.Run_To(second + 5);
    std::vector<Circle> circles = session.All_Circles();
    ASSERT_EQ(circles.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        // All_Circles lists in drawing order, so entry k - 1 is circle k here.
        EXPECT_EQ(circles[static_cast<std::size_t>(k - 1)].x, Spot(2, k).x);
        EXPECT_EQ(circles[static_cast<std::size_t>(k - 1)].opacity, 255);
    }

    // With 6, 2, 11, 8 the ascending order is circles 2, 1, 4, 3. The first tap is set one frame
    // ahead because time cannot go back.
    const double second_win = Tap_Circles(2, {2, 1, 4, 3}, session.Time() + kFrame);
    ASSERT_EQ(session.Int("Score"), 40);
    session.Run_To(second_win + kClean_Up + kFrame);
    EXPECT_TRUE(session.All_Circles().empty());
    session.Run_To(second_win + kNext_Round);
    circles = session.All_Circles();
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0].x, Spot(3, 1).x);
    // A scale of 0 shows that these are new circles of round 3, just made, and not grown ones left
    // from round 2.
    EXPECT_EQ(circles[0].sx, 0);
}

TEST_F(SmallestFirst, TapsBetweenTheCleanUpAndTheNextRoundReachNoCircle) {
    const double win = Win_Round(1, kRound_1);
    session.Run_To(win + kClean_Up + kFrame);
    ASSERT_TRUE(session.All_Circles().empty());

    const std::size_t sounds = session.Audio_Mark();
    const std::size_t log = session.Log_Mark();
    // The taps go where round 1's circles stood. At 0.05 s apart they are closer than a lock, so a
    // judged tap among them would swallow the next and its log line.
    for (int k = 1; k <= 4; ++k) session.Tap_At(win + kClean_Up + 0.05 * k, Spot(1, k));
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Log_Since(log).size(), 4u) << "each touch-up is logged all the same";
    EXPECT_FALSE(session.Bool("touch_paused"));
    EXPECT_TRUE(session.All_Circles().empty()) << "nothing put a left circle back";
    EXPECT_EQ(session.Int("Score"), 20);
    EXPECT_EQ(session.Ints("Circle_Done"), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SmallestFirst, TouchEndWritesItsPoint) {
    session.Numbers({3, 9, 12, 5});
    const std::size_t log = session.Log_Mark();
    // Held past the lock, the judged touch ends at another point.
    session.Down_At(kRound_1 + kNumbers_In + 0.1, Spot(1, 1));
    // The wait of 0.3 s lets the lock end first, as a touch-up inside the lock is not logged.
    session.Run_To(kRound_1 + kNumbers_In + 0.4);
    session.Up({512, 345});
    // The logged point is where the finger lifted, not where it went down, with six decimals each.
    EXPECT_EQ(session.Log_Since(log), Strings{"x==>512.000000,y==>345.000000"});
}

TEST_F(SmallestFirst, ProgressBarAndStarsFollowTheRounds) {
    double start = kRound_1;
    // Twelve rounds go one past the bar: 11 segments of 20 are full at 220, and the twelfth win
    // brings 240.
    for (int r = 1; r <= 12; ++r) {
        start = Win_Round(r, start) + kNext_Round;
        const int score = 20 * r;
        ASSERT_EQ(session.Int("Score"), score);
        const Value state = session.State();
        for (int s = 1; s <= 11; ++s) {
            const Value* segment = Find_Node(state["nodes"], "Scroll_Sprite[" + std::to_string(s) + "]");
            // A segment stands for 20 points, so at 60 segments 1 to 3 show and 4 to 11 do not.
            ASSERT_EQ((*segment)["visible"].boolean(), s <= score / 20) << "segment " << s << " at " << score;
        }
        const int stars[] = {80, 140, 180};
        for (int i = 0; i < 3; ++i) {
            // The stars fall due at 80, 140 and 180, which are the wins of rounds 4, 7 and 9; each
            // must stay earned afterwards.
            ASSERT_EQ(state["Star_Earned"][static_cast<std::size_t>(i)].number(), score >= stars[i] ? 1 : 0)
                << "star " << i + 1 << " at " << score;
        }
    }
    EXPECT_EQ(session.Node("Score_Label")["text"].string(), "240") << "on past the full bar";
}

}  // namespace
}  // namespace smallest_first_test
