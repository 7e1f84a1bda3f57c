// Level 6, Make The Sum, played through the real app on the headless driver:
// opened from the level select, started, and judged selection by selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "timed_session.h"

namespace make_the_sum_test {
namespace {

using Ints = std::vector<int>;

// Inheriting Make_The_Sum_Play puts `session` and the helpers in direct reach of each TEST_F, and
// every test gets a fixture object of its own, so no score, queue or clock carries over. Cases
// that must look before the start tap, change the screen or play several sessions use plain TEST
// and build their own play.
class MakeTheSum : public ::testing::Test, public Make_The_Sum_Play {
protected:
    // The start tap is already done when a test body begins, at time 0 of the session's clock. The
    // first round starts only at 1 s, so the Draw_Round calls that open most tests are still
    // queued in time.
    void SetUp() override { Open_And_Start(); }

    std::string Image(int k) { return session.Node(Circle_Name(k))["image"].string(); }
};

// Only opens the level and never taps start, so it sees the board as built: no round, no target
// and nothing moving yet.
TEST(MakeTheSumBuild, BuildsTheBoardWithEveryNumberParkedAndTheCirclesAtScaleZero) {
    Make_The_Sum_Session session;
    session.Open_Level(6);
    const Value state = session.State();
    EXPECT_EQ(state["Play_State"].number(), 10);
    EXPECT_EQ(state["Round_Open"].number(), 0);
    EXPECT_EQ(state["Target_Sum"].number(), 0);
    for (const char* field : {"Circle_Selected", "Circle_Number", "Selected_Value"}) {
        EXPECT_EQ(Four(state, field), (Ints{0, 0, 0, 0})) << field << ": four entries, circle 1 first";
    }
    const Value& nodes = state["nodes"];
    // The number pictures and the target pictures are two separate sets of 15. Both wait at 5000,
    // 5000, far outside the visible area, at scale 1 and full opacity. The clean-up after a round
    // has to bring them back to this same state.
    for (int n = 1; n <= 15; ++n) {
        for (const std::string& name : {Number_Name(n), Target_Name(n)}) {
            SCOPED_TRACE(name);
            const Value* node = Find_Node(nodes, name);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ((*node)["x"].number(), 5000);
            EXPECT_EQ((*node)["y"].number(), 5000);
            EXPECT_EQ((*node)["z"].number(), 6);
            EXPECT_EQ((*node)["sx"].number(), 1);
            EXPECT_EQ((*node)["opacity"].number(), 255);
        }
        EXPECT_EQ((*Find_Node(nodes, Number_Name(n)))["image"].string(), "L6_Num_" + std::to_string(n) + ".png");
        EXPECT_EQ((*Find_Node(nodes, Target_Name(n)))["image"].string(), "L6_black_" + std::to_string(n) + ".png");
    }
    // The pictures are indexed from 1, so both ends are probed: an array counted from 0 or one
    // entry too long would show up here.
    EXPECT_EQ(Find_Node(nodes, Number_Name(0)), nullptr) << "numbered from 1";
    EXPECT_EQ(Find_Node(nodes, Number_Name(16)), nullptr);

    const Value* plus = Find_Node(nodes, "Plus_Circle");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ((*plus)["image"].string(), "L6_circle_plus.png");
    EXPECT_EQ((*plus)["x"].number(), 512);
    EXPECT_EQ((*plus)["y"].number(), 500);
    EXPECT_EQ((*plus)["z"].number(), 5);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const Value* circle = Find_Node(nodes, Circle_Name(k));
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ((*circle)["image"].string(), "L6_circle_blue.png");
        EXPECT_EQ((*circle)["x"].number(), kCircle_At[k].x);
        EXPECT_EQ((*circle)["y"].number(), kCircle_At[k].y);
        // Scale 0 keeps the circles unseen although they already stand at their places; the first
        // round start grows them from here.
        EXPECT_EQ((*circle)["sx"].number(), 0);
        EXPECT_EQ((*circle)["sy"].number(), 0);
        EXPECT_EQ((*circle)["z"].number(), 5);
    }
    EXPECT_EQ(Find_Node(nodes, Circle_Name(0)), nullptr) << "circles 1 to 4";
    EXPECT_EQ(Find_Node(nodes, Circle_Name(5)), nullptr);
    EXPECT_EQ((*Find_Node(nodes, "Start_Title"))["image"].string(), "L6_start.png");
    // At 20 points a won round, 220 is 11 wins, one for each step of the bar up to
    // Scroll_Sprite[11].
    EXPECT_EQ((*Find_Node(nodes, "Max_Score_Label"))["text"].string(), "220");
}

TEST(MakeTheSumBuild, BoardIsBuiltAfterTheBarFillsAndBeforeTheClock) {
    Make_The_Sum_Session session;
    session.Open_Level(6);
    // At z 5 the drawing order is the order added.
    const Value state = session.State();
    std::vector<std::string> z5;
    // Keeps the dump's order and collects the named nodes at z 5. Nodes without a name are
    // skipped, so one of those between two expected names would go unnoticed.
    for (const Value& node : state["nodes"].array()) {
        const Value* name = node.find("name");
        if (node["z"].number() == 5 && name) z5.push_back(name->string());
    }
    const Strings expected{"Scroll_Sprite[11]", "Plus_Circle",      "Circle_Sprite[1]", "Circle_Sprite[2]",
                           "Circle_Sprite[3]",  "Circle_Sprite[4]", "Time_Label"};
    // Looks for the expected names as one unbroken run starting at the bar's last step. Other
    // names at z 5 may stand before or after the run, but none inside it.
    const auto at = std::find(z5.begin(), z5.end(), expected.front());
    ASSERT_NE(at, z5.end());
    // Must hold before the comparison below, which builds a range of expected.size() entries from
    // `at`; with fewer entries left, that range would run past the end of the vector.
    ASSERT_GE(z5.end() - at, static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(Strings(at, at + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

TEST_F(MakeTheSum, CirclesGrowInFromOneSecondAndTheNumbersComeAtOneAndAHalf) {
    // Rotation r shifts a row r - 1 circles to the right, so a 2 moves each number by one circle
    // and shows that the rotation is applied at all.
    session.Draw_Round(9, 2);
    // Stops one frame before the round start, to show that scale 0 lasts up to it and to take the
    // log mark before the round can write anything.
    session.Run_To(kFirst_Round - kFrame);
    EXPECT_EQ(session.Node(Circle_Name(1))["sx"].number(), 0);
    const std::size_t log = session.Log_Mark();

    // The round start's timer grows the circles, opaque, from scale 0 to the
    // design scale, 1 on this screen; the numbers come as the growth ends.
    const Action_Start grow{kFirst_Round, Started_By::Timer};
    // The parked checks and the growth of all four circles fall in the same half second. Frames
    // can't be run back, so all rows are gathered first and handed over in one call.
    std::vector<Row> rows{
        {"Round_Open", Property::Field, kFirst_Numbers - kFrame, 0, "no round before its numbers"},
        {"Target_Sum", Property::Field, kFirst_Numbers - kFrame, 0, "no target before its numbers"},
        {Target_Name(9), Property::X, kFirst_Numbers - kFrame, 5000, "the target parked before its numbers"},
    };
    for (int k = 1; k <= 4; ++k) {
        for (const Property axis : kBoth_Axes) {
            rows = Joined({rows, Move_Rows(Circle_Name(k), axis, grow, kGrow_In, 0, 1)});
        }
        // Opacity is already 255 a quarter of a second into the growth: the circles come in by
        // scale alone, not by a fade.
        rows.push_back({Circle_Name(k), Property::Opacity, grow.After(0.25), 255, "growing"});
    }
    Expect_Rows(session, rows);

    session.Run_To(kFirst_Numbers);
    EXPECT_EQ(session.Node(Circle_Name(4))["sx"].number(), 1) << "full size at 1.5 s";
    const Value state = session.State();
    EXPECT_EQ(state["Round_Open"].number(), 1);
    EXPECT_EQ(state["Play_State"].number(), 1) << "the frame opens input in the same frame";
    EXPECT_EQ(state["Target_Sum"].number(), 9);
    // Row 9 (8, 4, 1, 6) shifted one circle to the right.
    EXPECT_EQ(Four(state, "Circle_Number"), (Ints{6, 8, 4, 1}));
    // The target is logged first, then the numbers in the order of the circles they land on, 1 to
    // 4, after the rotation.
    EXPECT_EQ(session.Log_Since(log), (Strings{"-------> 9", "-------> 6", "-------> 8", "-------> 4", "-------> 1"}));
    const Value target = session.Node(Target_Name(9));
    EXPECT_EQ(target["x"].number(), kPlus_At.x);
    EXPECT_EQ(target["y"].number(), kPlus_At.y);
}

TEST_F(MakeTheSum, FirstSelectionIsNotJudgedButClicksAndLocks) {
    session.Draw_Round(6, 1);  // 5, 1, 4, 3
    Run_To_Numbers();
    const std::size_t sounds = session.Audio_Mark();
    // Circle 3 holds 4, which stays alone below the target of 6. The round remains open, so the
    // selected state can be read here without a round end clearing it.
    Tap_Circle(3);
    const Value state = session.State();
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 0, 1, 0}));
    EXPECT_EQ(Four(state, "Selected_Value"), (Ints{0, 0, 4, 0}));
    EXPECT_EQ(Circle_Images(session.State())[2], "L6_circle_yellow.png");
    EXPECT_EQ(state["Round_Open"].number(), 1);
    EXPECT_TRUE(state["touch_paused"].boolean());
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3"}));
    EXPECT_EQ(state["Score"].number(), 0);
}

// Target 15 with circle 2's 12 keeps the round open through both taps, so neither dip is mixed
// with the fades of a round end.
TEST_F(MakeTheSum, SelectionAndDeselectionBothDipTheCircle) {
    session.Draw_Round(15, 1);  // 4, 12, 2, 13
    Run_To_Numbers();
    const double selected = Tap_Circle(2);
    Expect_Rows(session, Dip_Of(2, {selected, Started_By::Touch}));
    const double deselected = Tap_Circle(2);
    // Makes sure the second tap really was a deselection; otherwise the dip checked next could
    // belong to another selection.
    ASSERT_EQ(Four(session.State(), "Circle_Selected"), (Ints{0, 0, 0, 0}));
    Expect_Rows(session, Dip_Of(2, {deselected, Started_By::Touch}));
}

// One step of a round: circle k tapped, and what the step must show.
enum class Outcome { Selected, Deselected, Goes_On, Right, Wrong };
// Selected and Goes_On are checked alike; they only tell the reader whether this is a first
// selection or a further one whose total stays below the target. Right and Wrong end the round and
// clear its numbers, so they can only stand in a case's last step.
struct Step {
    int circle;
    Outcome outcome;
};
// T and r go to Draw_Round as target and rotation, and T is also what Target_Sum must show while
// the round is open.
struct Round_Case {
    const char* what;
    int T, r;
    std::vector<Step> steps;
};

// Plays all cases as successive rounds of one session, so the score carries on from case to case.
// Each case that reaches a third selection loses, because the total counts: with target 6,
// selecting 1 and 3 gives 4, and the 5 that follows makes 9, although 1 + 5 alone would win.
TEST_F(MakeTheSum, JudgeComparesTheNewNumberWithOneOrTwoOfTheOtherSelections) {
    using O = Outcome;
    // At rotation 1 target 6 shows 5, 1, 4, 3; target 5 shows 2, 4, 3, 1
    // (at rotation 3: 3, 1, 2, 4); 7 shows 3, 4, 2, 6; 14 shows 11, 6, 9, 8;
    // 15 shows 4, 12, 2, 13.
    const std::vector<Round_Case> cases = {
        {"5 then 1 make 6", 6, 1, {{1, O::Selected}, {2, O::Right}}},
        {"5 then 4 go over 6", 6, 1, {{1, O::Selected}, {3, O::Wrong}}},
        {"a third selection loses although 1 + 5 make 6", 6, 1, {{2, O::Selected}, {4, O::Goes_On}, {1, O::Wrong}}},
        {"a third selection of 4 loses", 6, 1, {{2, O::Selected}, {4, O::Goes_On}, {3, O::Wrong}}},
        {"a third 2 loses although 2 + 3 make 5 and 2 + 1 stay below",
         5,
         1,
         {{4, O::Selected}, {3, O::Goes_On}, {1, O::Wrong}}},
        {"a third 4 loses although 4 + 3 make 7 and 4 + 2 stay below",
         7,
         1,
         {{1, O::Selected}, {3, O::Goes_On}, {2, O::Wrong}}},
        {"2 + 3 make 5", 5, 1, {{1, O::Selected}, {3, O::Right}}},
        {"4 + 1 make 5 too", 5, 1, {{4, O::Selected}, {2, O::Right}}},
        {"4 + 1 on the rotated row", 5, 3, {{4, O::Selected}, {2, O::Right}}},
        {"a deselected 3 no longer counts",
         6,
         1,
         {{2, O::Selected}, {4, O::Goes_On}, {4, O::Deselected}, {1, O::Right}}},
        {"reselecting after a deselection",
         6,
         1,
         {{1, O::Selected}, {1, O::Deselected}, {3, O::Selected}, {4, O::Wrong}}},
        {"14: 11 + 6 go over", 14, 1, {{1, O::Selected}, {2, O::Wrong}}},
        {"14: 11 + 9 go over", 14, 1, {{3, O::Selected}, {1, O::Wrong}}},
        {"14: 11 + 8 go over", 14, 1, {{1, O::Selected}, {4, O::Wrong}}},
        {"14: 6 + 9 go over", 14, 1, {{2, O::Selected}, {3, O::Wrong}}},
        {"14: 6 + 8 make it", 14, 1, {{4, O::Selected}, {2, O::Right}}},
        {"14: 9 + 8 go over", 14, 1, {{3, O::Selected}, {4, O::Wrong}}},
        {"15: 4 + 2 stay below, 12 then goes over", 15, 1, {{1, O::Selected}, {3, O::Goes_On}, {2, O::Wrong}}},
        {"2 + 13 make 15", 15, 1, {{3, O::Selected}, {4, O::Right}}},
    };
    // The running total expected over all rounds: a win adds 20, a loss adds nothing and takes
    // nothing away.
    int score = 0;
    for (const Round_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be queued before the round comes up. The previous case ended its round with its
        // last tap, so this draw is the next one taken.
        session.Draw_Round(c.T, c.r);
        Run_To_Numbers();
        // Guards the rest of the case: if the queue and the rounds got out of step, every later
        // expectation would be about the wrong row.
        ASSERT_EQ(session.Int("Target_Sum"), c.T);
        // Read while the round is open and kept, because the tap that ends the round sets
        // Circle_Number back to zeros.
        const Ints numbers = Four(session.State(), "Circle_Number");
        // The test's own record of what is selected. Each step updates it, and the fields in the
        // dump are compared with it.
        Ints selected{0, 0, 0, 0};
        for (const Step& step : c.steps) {
            SCOPED_TRACE("circle " + std::to_string(step.circle));
            const std::size_t k = static_cast<std::size_t>(step.circle - 1);
            const std::size_t sounds = session.Audio_Mark();
            Tap_Circle(step.circle);
            const Value state = session.State();
            const std::vector<std::string> images = Circle_Images(session.State());
            const Strings effects = session.Effects_Since(sounds);
            switch (step.outcome) {
                case O::Selected:
                case O::Goes_On:
                    selected[k] = 1;
                    EXPECT_EQ(images[k], "L6_circle_yellow.png");
                    EXPECT_EQ(effects, (Strings{"Button.mp3"}));
                    EXPECT_TRUE(state["touch_paused"].boolean());
                    break;
                // Taking a circle back is silent and leaves input open, unlike every kind of
                // selection. In the case with a deselected 3, the later 5 meets only the 1 and
                // makes 6; were the 3 still counted, the total would be 9 and lose.
                case O::Deselected:
                    selected[k] = 0;
                    EXPECT_EQ(images[k], "L6_circle_blue.png");
                    EXPECT_TRUE(effects.empty());
                    EXPECT_FALSE(state["touch_paused"].boolean()) << "a deselection does not lock";
                    break;
                case O::Right:
                // The result colours all four circles, also those never tapped. On a win the
                // reward sound comes before the click, so the judgement runs ahead of the
                // selection's own sound.
                case O::Wrong: {
                    const bool right = step.outcome == O::Right;
                    if (right) score += 20;
                    const std::string image = right ? "L6_circle_green.png" : "L6_circle_red.png";
                    EXPECT_EQ(images, (std::vector<std::string>(4, image)));
                    EXPECT_EQ(effects, right ? (Strings{"awesome.mp3", "Button.mp3"}) : (Strings{"Button.mp3"}));
                    EXPECT_TRUE(state["touch_paused"].boolean()) << "the ending selection locks too";
                    // The tapped circle does not stay selected: the end of the round clears all
                    // selections in the same touch.
                    selected = {0, 0, 0, 0};
                    break;
                }
            }
            // An ending step must close the round, zero the target and zero the numbers by the
            // time the tap returns; any other step must leave all three as they were.
            const bool ended = step.outcome == O::Right || step.outcome == O::Wrong;
            EXPECT_EQ(state["Round_Open"].number(), ended ? 0 : 1);
            EXPECT_EQ(state["Target_Sum"].number(), ended ? 0 : c.T);
            EXPECT_EQ(Four(state, "Circle_Selected"), selected);
            Ints values{0, 0, 0, 0};
            // Selected_Value repeats a circle's number while it is selected and is 0 otherwise.
            // With 5, 1, 4, 3 and only circle 3 selected, it reads 0, 0, 4, 0.
            for (std::size_t j = 0; j < 4; ++j) values[j] = selected[j] ? numbers[j] : 0;
            EXPECT_EQ(Four(state, "Selected_Value"), values);
            EXPECT_EQ(Four(state, "Circle_Number"), ended ? (Ints{0, 0, 0, 0}) : numbers);
            EXPECT_EQ(state["Score"].number(), score);
        }
    }
    // Reward pictures from earlier rounds are still in the scene, so one count at the end covers
    // the whole run: seven of the cases win, 140 points, seven pictures.
    EXPECT_EQ(session.Nodes_With("plus_20.png").size(), static_cast<std::size_t>(score / 20))
        << "one reward per won round";
}

TEST_F(MakeTheSum, WonRoundFadesCleansUpAndStartsTheNextOnTime) {
    session.Draw_Round(8, 1);  // 5, 7, 3, 4: 5 + 3
    session.Draw_Round(12, 4);
    Run_To_Numbers();
    Tap_Circle(1);
    // The time of the winning touch-down, from which the whole turnover is measured: clean-up at
    // 0.5 s, round start at 1.0 s, numbers at kNext_Numbers. Each step is checked in its own
    // frame, and mostly also in the frame before it, so a shift of a single frame fails.
    const double end = Tap_Circle(3);
    Value state = session.State();
    ASSERT_EQ(state["Score"].number(), 20);
    EXPECT_EQ(session.Node("Score_Label")["text"].string(), "20");
    EXPECT_EQ(session.Node("Result_Badge")["image"].string(), "Perfect.png");
    EXPECT_TRUE(session.Node("Result_Badge")["visible"].boolean());
    EXPECT_TRUE(session.Node("Scroll_Sprite[1]")["visible"].boolean()) << "20 points fill one bar step";
    EXPECT_FALSE(session.Node("Scroll_Sprite[2]")["visible"].boolean());
    const std::vector<Value> rewards = session.Nodes_With("plus_20.png");
    ASSERT_EQ(rewards.size(), 1u);
    // z 10 puts the reward above the circles at 5 and the number pictures at 6.
    EXPECT_EQ(rewards[0]["z"].number(), 10);
    EXPECT_EQ(rewards[0]["x"].number(), kCircle_At[3].x) << "rises from the touch point";

    // The winning touch fades the circles, the target and the numbers where they stand.
    const Action_Start fade{end, Started_By::Touch};
    Expect_Rows(session,
                Joined({Round_End_Fades(fade, 8, {5, 7, 3, 4}),
                        {{Number_Name(5), Property::X, fade.After(0.25), kCircle_At[1].x, "fading where it stood"}}}));

    session.Run_To(end + 0.5 - kFrame);
    EXPECT_EQ(session.Node(Target_Name(8))["x"].number(), kPlus_At.x);
    session.Run_To(end + 0.5);
    // The clean-up both parks the pictures and restores their opacity. Parking alone would leave
    // the faded ones transparent the next time a round shows them. All 30 are checked, not just
    // the five this round used.
    for (int n = 1; n <= 15; ++n) {
        for (const std::string& name : {Number_Name(n), Target_Name(n)}) {
            const Value node = session.Node(name);
            EXPECT_EQ(node["x"].number(), 5000) << name;
            EXPECT_EQ(node["opacity"].number(), 255) << name;
        }
    }
    // Unlike the numbers, the circles are not moved away or reset by the clean-up; they keep
    // opacity 0 and the green picture until the next round start.
    EXPECT_EQ(session.Node(Circle_Name(1))["opacity"].number(), 0) << "the circles stay, transparent";
    EXPECT_EQ(session.Node(Circle_Name(1))["image"].string(), "L6_circle_green.png");

    session.Run_To(end + 1.0 - kFrame);
    EXPECT_TRUE(session.Node("Result_Badge")["visible"].boolean());
    session.Run_To(end + 1.0);
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean()) << "the round start hides the badge";
    EXPECT_EQ(Circle_Images(session.State()), (std::vector<std::string>(4, "L6_circle_blue.png")));
    // Here the circles are back at full scale in the very frame of the round start, whereas the
    // first round grows them from 0.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(session.Node(Circle_Name(k))["opacity"].number(), 255);
        EXPECT_EQ(session.Node(Circle_Name(k))["sx"].number(), 1);
    }
    session.Run_To(end + kNext_Numbers - kFrame);
    EXPECT_EQ(session.Int("Round_Open"), 0);
    session.Run_To(end + kNext_Numbers);
    state = session.State();
    EXPECT_EQ(state["Round_Open"].number(), 1);
    EXPECT_EQ(state["Target_Sum"].number(), 12);
    // Row 12 (10, 8, 9, 2) shifted three circles to the right.
    EXPECT_EQ(Four(state, "Circle_Number"), (Ints{8, 9, 2, 10}));
}

TEST_F(MakeTheSum, ShownNumberPicturesStayFullyOpaqueAfterEveryKindOfEnd) {
    // A lost round, a won round, then the third round's pictures.
    session.Draw_Round(7, 1);  // 3, 4, 2, 6
    // The same draw twice sends the same five pictures through a loss and then a win. The third
    // round shows 3 and 6 again, now on circles 1 and 2, so pictures that have been faded twice
    // are looked at once more.
    session.Draw_Round(7, 1);
    session.Draw_Round(10, 3);  // 3, 6, 8, 7
    Run_To_Numbers();
    Tap_Circle(1);
    const double lost = Tap_Circle(4);  // 3 + 6 go over 7
    // A loss fades the target and all four numbers just as a win does.
    Expect_Rows(session, Round_End_Fades({lost, Started_By::Touch}, 7, {3, 4, 2, 6}));
    Run_To_Numbers();
    Tap_Circle(1);
    Tap_Circle(2);  // 3 + 4 make 7
    ASSERT_EQ(session.Int("Score"), 20);
    Run_To_Numbers();
    const double shown = session.Time();
    // Samples every quarter of a second over 2 s, well beyond the half second in which a round end
    // fades and cleans up, so a fade or clean-up left over from an earlier round would be caught.
    for (double t = shown; t < shown + 2.0; t += 0.25) {
        session.Run_To(t);
        SCOPED_TRACE(t - shown);
        const Value target = session.Node(Target_Name(10));
        EXPECT_EQ(target["x"].number(), kPlus_At.x);
        EXPECT_EQ(target["opacity"].number(), 255);
        const int numbers[] = {3, 6, 8, 7};
        for (int k = 1; k <= 4; ++k) {
            const Value number = session.Node(Number_Name(numbers[k - 1]));
            EXPECT_EQ(number["x"].number(), kCircle_At[k].x);
            EXPECT_EQ(number["y"].number(), kCircle_At[k].y);
            EXPECT_EQ(number["opacity"].number(), 255);
        }
    }
}

TEST_F(MakeTheSum, SelectionLocksInputForAFifthOfASecondADeselectionDoesNot) {
    session.Draw_Round(6, 1);  // 5, 1, 4, 3
    Run_To_Numbers();
    // The lock is 0.2 s, 12 frames at 60 a second, counted from this touch-down. The taps below
    // name their exact frames: 6 is inside the lock, 11 is its last frame and 12 the first open
    // one.
    const double at = Tap_Circle(2);
    ASSERT_TRUE(session.Bool("touch_paused"));
    // Neither the touch-up nor a tap within the lock reach the level.
    session.Tap_At(at + 6 * kFrame, session.Circle(4));
    Value state = session.State();
    EXPECT_EQ(state["Touch_Pos"][0].number(), kCircle_At[2].x);
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 1, 0, 0}));
    session.Run_To(at + 12 * kFrame - kFrame);
    EXPECT_TRUE(session.Bool("touch_paused"));
    session.Run_To(at + 12 * kFrame);
    EXPECT_FALSE(session.Bool("touch_paused")) << "unlocked 0.2 s after the selection";

    // A deselection leaves input open: the very next frames are judged.
    const std::size_t sounds = session.Audio_Mark();
    // The first tap after the lock takes circle 2 back. The next comes just two frames later, far
    // inside what would be a lock, and is judged all the same, which proves that the deselection
    // set none.
    session.Tap_At(at + 13 * kFrame, session.Circle(2));
    EXPECT_FALSE(session.Bool("touch_paused"));
    EXPECT_EQ(Circle_Images(session.State())[1], "L6_circle_blue.png");
    session.Tap_At(at + 15 * kFrame, session.Circle(2));
    state = session.State();
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 1, 0, 0})) << "selected again at once";
    EXPECT_TRUE(state["touch_paused"].boolean());
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3"})) << "only the selection clicks";
}

TEST_F(MakeTheSum, TapsOutsideTheCirclesBetweenRoundsOrInTheLockChangeNothing) {
    session.Draw_Round(6, 1);  // 5, 1, 4, 3
    // Feeds the round after the win below, which the last taps of this test are played on.
    session.Draw_Round(6, 1);
    Run_To_Numbers();
    // Points are given in design coordinates and converted when tapped. With y growing upwards,
    // circle 1's box ends on the right at 412 + 65 = 477 and circle 3's ends below at 200 - 65 =
    // 135; the near misses lie one unit beyond, at 478 and 134.
    struct Miss {
        const char* what;
        engine::Vec2 at;
    };
    // The circle pictures are 130 units wide: a box of 65 each way.
    const Miss misses[] = {
        {"between the four circles", {512, 275}},
        {"on the plus circle and the target", kPlus_At},
        {"just right of circle 1", {412 + 66, 350}},
        {"just below circle 3", {412, 200 - 66}},
        {"on the badge", {110, 345}},
        {"in the corner", {1000, 20}},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.what);
        const std::size_t sounds = session.Audio_Mark();
        Tap(session.Design(miss.at.x, miss.at.y));
        const Value state = session.State();
        EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 0, 0, 0}));
        // A touch that hits nothing must not lock either, or a stray tap would swallow the
        // player's next one.
        EXPECT_FALSE(state["touch_paused"].boolean());
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        EXPECT_EQ(Circle_Images(session.State()), (std::vector<std::string>(4, "L6_circle_blue.png")));
    }
    // Circle 1's box still takes its edge.
    Tap(session.Design(412 + 65, 350));
    // The edge belongs to the box: x 477 selects, while 478 above did not. This also selects the 5
    // that the tap on circle 2 then completes to 6.
    EXPECT_EQ(Four(session.State(), "Circle_Selected"), (Ints{1, 0, 0, 0}));

    const double end = Tap_Circle(2);
    ASSERT_EQ(session.Int("Score"), 20);
    // Between rounds: while the circles fade, while parked, while growing
    // and in the frame just before the numbers come.
    for (const double after : {0.3, 0.6, 1.1, 1.5 - kFrame}) {
        // Measured from the winning touch, the taps fall before the clean-up at 0.5 s, between it
        // and the round start at 1.0 s, after that start, and one frame short of the numbers at
        // 1.5 s. The circles stand at their places throughout, so it is the closed round that
        // turns the taps away, not a miss.
        SCOPED_TRACE(after);
        const std::size_t sounds = session.Audio_Mark();
        session.Tap_At(end + after, session.Circle(1));
        const Value state = session.State();
        EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 0, 0, 0}));
        EXPECT_FALSE(state["touch_paused"].boolean());
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        EXPECT_EQ(state["Score"].number(), 20);
    }
    EXPECT_EQ(Circle_Images(session.State())[0], "L6_circle_blue.png");
    Tap_Circle(1);
    EXPECT_EQ(Four(session.State(), "Circle_Selected"), (Ints{1, 0, 0, 0})) << "judged once the numbers are up";
}

TEST_F(MakeTheSum, SecondStartTapStartsNoSecondRound) {
    session.Draw_Round(6, 1);
    // A spare draw with another target: if the second tap did start a round, 9 and its numbers
    // would replace 6 and be noticed.
    session.Draw_Round(9, 2);
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(1.2, session.Design(512, 185));  // after the round start, before input opens
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3"})) << "it clicks";
    Run_To_Numbers();
    Tap_Circle(1);
    const std::size_t log = session.Log_Mark();
    // Numbers come 1.5 s after a start tap, so a round started by the tap at 1.2 s would be up by
    // 2.7 s; 3.5 s leaves room to see it.
    session.Run_To(3.5);
    const Value state = session.State();
    EXPECT_EQ(state["Target_Sum"].number(), 6);
    EXPECT_EQ(Four(state, "Circle_Number"), (Ints{5, 1, 4, 3}));
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{1, 0, 0, 0}));
    EXPECT_EQ(Circle_Images(session.State())[0], "L6_circle_yellow.png");
    // Each round logs its target and numbers behind this arrow, so a log without one means that no
    // further round was set up, not even one with equal numbers.
    for (const std::string& line : session.Log_Since(log)) EXPECT_EQ(line.find("------->"), std::string::npos);
}

TEST_F(MakeTheSum, RoundStartedUnderThePausePopupWaitsForTheResume) {
    session.Draw_Round(6, 1);   // 5, 1, 4, 3
    session.Draw_Round(13, 2);  // 8, 5, 11, 6: 5 + 8
    Run_To_Numbers();
    Tap_Circle(1);
    const double end = Tap_Circle(2);
    const double paused = session.Pause_From_Drawer();
    // The case only means something if the popup is up before the round start, 1 s after the win.
    // This fails the test early should the way through the drawer ever take longer.
    ASSERT_LT(paused, end + 1.0);
    ASSERT_EQ(session.Int("Play_State"), 20);
    const int time_left = session.Int("Time_Left");

    // Clean-up, round start and numbers all come under the popup.
    session.Run_To(end + kNext_Numbers);
    Value state = session.State();
    EXPECT_EQ(state["Round_Open"].number(), 1);
    EXPECT_EQ(state["Target_Sum"].number(), 13);
    EXPECT_EQ(session.Node(Target_Name(13))["x"].number(), kPlus_At.x);
    EXPECT_EQ(Circle_Images(session.State()), (std::vector<std::string>(4, "L6_circle_blue.png")));
    EXPECT_EQ(state["Time_Left"].number(), time_left) << "the clock is stopped";

    // Taps on the circles don't reach the game while paused.
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(end + 2.0, session.Circle(1));
    session.Tap_At(end + 2.5, session.Circle(2));
    state = session.State();
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 0, 0, 0}));
    EXPECT_TRUE(session.Effects_Since(sounds).empty());

    const double resume = session.Resume();
    // A tap exactly 0.5 s after the resume touch is still ignored. The same tap two frames later
    // is judged.
    session.Tap_At(resume + 0.5, session.Circle(1));
    EXPECT_EQ(Four(session.State(), "Circle_Selected"), (Ints{0, 0, 0, 0})) << "input reopens after 0.5 s";
    const double selected = resume + 0.5 + 2 * kFrame;
    session.Tap_At(selected, session.Circle(1));
    // The first selection locks input for kLock, so the second tap waits one frame longer; inside
    // the lock it would be lost and the round would stay open.
    session.Tap_At(selected + kLock + kFrame, session.Circle(2));
    // 20 points from the round before the pause and 20 from the one that came up under it.
    EXPECT_EQ(session.Int("Score"), 40) << "8 + 5 make 13";
}

TEST_F(MakeTheSum, SelectionKeptThroughAPauseCountsAfterTheResume) {
    session.Draw_Round(11, 1);  // 6, 9, 8, 2: 9 + 2
    Run_To_Numbers();
    Tap_Circle(2);
    session.Pause_From_Drawer();
    session.Run_To(session.Time() + 3);
    EXPECT_EQ(Four(session.State(), "Circle_Selected"), (Ints{0, 1, 0, 0}));
    const double resume = session.Resume();
    // One frame past the half second is enough for input to be open again. The 2 on circle 4 then
    // meets the 9 selected before the pause and makes 11, so the pause neither cleared nor changed
    // the selection.
    session.Tap_At(resume + 0.5 + kFrame, session.Circle(4));
    EXPECT_EQ(session.Int("Score"), 20);
    EXPECT_EQ(Circle_Images(session.State()), (std::vector<std::string>(4, "L6_circle_green.png")));
}

// The clock's last tick comes at 60 s and time up in the frame after it.
TEST(MakeTheSumTimeUp, TimeUpCancelsAPendingRoundStartButNotTheStepsAlreadyOnTheirWay) {
    // Time up comes just after 60 s, and each end time puts it at another point of the turnover.
    // Ending at 58.8, the round start at 59.8 runs and its numbers follow at 60.3, after time up.
    // Ending at 59.6, the clean-up at 60.1 still runs, but the round start due at 60.6 does not.
    // Ending at 59.2, the clean-up at 59.7 is over and the start due at 60.2 is dropped.
    struct Case {
        const char* what;
        double end;         // the round's end
        bool circles_back;  // the round start ran before time up
        bool numbers_up;    // and then the numbers
    };
    const Case cases[] = {
        {"the round start still comes before time up", 58.8, true, true},
        {"clean-up pending at time up still runs", 59.6, false, false},
        {"clean-up done, round start pending", 59.2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new play for each case, because the clock runs out in every one of them.
        Make_The_Sum_Play play;
        Make_The_Sum_Session& session = play.session;
        session.Draw_Round(6, 1);
        session.Draw_Round(9, 1);
        play.Open_And_Start();
        // Half a second ahead of the ending tap, so the 0.2 s lock of this selection is over when
        // circle 2 is tapped.
        session.Tap_At(c.end - 0.5, session.Circle(1));
        session.Tap_At(c.end, session.Circle(2));
        ASSERT_EQ(session.Int("Score"), 20);
        // Late enough for every step that could still be pending to have run; the latest round
        // start would be due at 60.6 s and its numbers half a second later.
        session.Run_To(64);
        const Value state = session.State();
        ASSERT_EQ(state["Play_State"].number(), 20);
        EXPECT_EQ(state["Round_Open"].number(), c.numbers_up ? 1 : 0);
        EXPECT_EQ(state["Target_Sum"].number(), c.numbers_up ? 9 : 0);
        const Value* circle = Find_Node(state["nodes"], Circle_Name(1));
        // Only a round start makes the circles blue and opaque again, so without one they stay as
        // the win left them, green and faded out.
        EXPECT_EQ((*circle)["opacity"].number(), c.circles_back ? 255 : 0);
        EXPECT_EQ((*circle)["image"].string(), c.circles_back ? "L6_circle_blue.png" : "L6_circle_green.png");
        // Row 9 at rotation 1: 8, 4, 1, 6.
        const int on_circle[16] = {0, 3, 0, 0, 2, 0, 4, 0, 1};
        // `on_circle` gives the circle a number stands on, with 0 for numbers not in the row: 8 is
        // on circle 1, 4 on 2, 1 on 3 and 6 on 4. Entries past 8 are zero by initialisation, so
        // those pictures are expected to be parked.
        for (int n = 1; n <= 15; ++n) {
            const Value* number = Find_Node(state["nodes"], Number_Name(n));
            // Holds in all three cases, also where the clean-up ran after time up: had it been
            // cancelled, the 5 and the 1 of the won round would still be transparent on their
            // circles.
            EXPECT_EQ((*number)["opacity"].number(), 255) << n;
            const int k = c.numbers_up ? on_circle[n] : 0;
            EXPECT_EQ((*number)["x"].number(), k ? kCircle_At[k].x : 5000) << n;
        }
        // The numbers that came after time up are not played.
        session.Tap_At(64.5, session.Circle(1));
        EXPECT_EQ(Four(session.State(), "Circle_Selected"), (Ints{0, 0, 0, 0}));
        EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_7_KEY"), 1);
    }
}

TEST(MakeTheSumScreens, WideScreenBoardSitsAtScaledDesignPoints) {
    // 1920 x 1080 shows 1366 x 768 units: Scale_X 1.334, Scale_Y 1.
    Make_The_Sum_Play play;
    Make_The_Sum_Session& session = play.session;
    // The size has to be set before the level is opened, since the board is placed by the scale in
    // force when it is built.
    session.driver().screen(1920, 1080);
    session.Draw_Round(10, 1);  // 8, 7, 3, 6: 7 + 3
    play.Open_And_Start();
    const float scale_x = static_cast<float>(session.State()["Scale_X"].number());
    // Without this, a screen left at scale 1 would let every scaled comparison below pass without
    // testing anything.
    ASSERT_GT(scale_x, 1.3f);
    play.Run_To_Numbers();
    for (int k = 1; k <= 4; ++k) {
        const Value circle = session.Node(Circle_Name(k));
        EXPECT_FLOAT_EQ(static_cast<float>(circle["x"].number()), kCircle_At[k].x * scale_x);
        // Positions and pictures are both stretched, and on the x axis only: circle 1's 412
        // becomes about 549.6, and its picture is drawn 1.334 times as wide but no taller.
        EXPECT_FLOAT_EQ(static_cast<float>(circle["sx"].number()), scale_x);
        EXPECT_FLOAT_EQ(static_cast<float>(circle["sy"].number()), 1.0f);
    }
    // 512 is the middle of the 1024-unit design width and lands at 683, the middle of 1366. The
    // number 3 takes circle 3's x of 412, scaled the same way.
    EXPECT_FLOAT_EQ(static_cast<float>(session.Node(Target_Name(10))["x"].number()), 512 * scale_x);
    EXPECT_FLOAT_EQ(static_cast<float>(session.Node(Number_Name(3))["x"].number()), 412 * scale_x);
    play.Tap_Circle(2);
    const double last = play.Tap_Circle(3);
    EXPECT_EQ(session.Int("Score"), 20);
    // The dip is 0.9 times the screen's scale on each axis, and back to it.
    Expect_Rows(session, Dip_Of(3, {last, Started_By::Touch}, {1366.0f / 1024, 1}));
}

}  // namespace
}  // namespace make_the_sum_test
