// Level 2, Same Or Different, played through the real app on the headless
// driver: opened from the level select, the kinds of its symbols queued
// through arc4random's draws, started, and judged answer by answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "session.h"
#include "support/timeline.h"

namespace same_or_different_test {
namespace {

using namespace test_support::timeline;
using test_support::Linear;
using Strings = std::vector<std::string>;

// The answers are named rather than numbered, so a test table says which button it touches and
// Answer or the test turns that into the button's place on screen.
enum class Button { Same, Diff };

// Input opens in the frame 2.5 s after the start tap, after that frame's
// touches; the first answer can come one frame later.
constexpr double kInput_Opens = 2.5;
// With 60 frames a second, input opens in frame 150 after the start tap and the first answer is
// taken in frame 151. Answering at kInput_Opens itself would be ignored, because the touch is
// served before the opening.
constexpr double kFirst_Answer = kInput_Opens + kFrame;
// After an answer at a: the next kind is drawn at a + 1 frame and its
// symbol drops in 0.5 s after that; input reopens at a + 1.0, after that
// frame's touches.
constexpr double kNext_Symbol = kFrame + 0.5;
constexpr double kLock = 1.0;
// In frames after an answer at 0: the old symbol goes at 29, the next appears at 31, the lock ends
// at 60 and the new symbol lands at 61. An answer at 66 therefore finds the input open and the
// symbol at rest. A shorter turn must keep beyond frame 61.
constexpr double kTurn = 1.1;  // an answer every 1.1 s leaves the lock behind
// Touches come before actions in a frame, so an action that an answer starts
// takes its first step in the answer's own frame: a 0.5-s move started at a
// ends, and a send-off removes its symbol, in the frame at a + 0.5 - 1 frame.
constexpr double kSlide_End = 0.5 - kFrame;

const char* Picture(int kind) { return kind == kCircle ? "L2_circle_circle.png" : "L2_star_circle.png"; }
// One name serves twice, as the state's field for the symbol and as the name under which its node
// is looked up. Both kinds therefore need their own name, while two circles in a row share one.
const char* Field(int kind) { return kind == kCircle ? "Circle_Symbol" : "Star_Symbol"; }

// The test framework builds a new fixture for each test, so no score, queued kind or clock carries
// over. The session's default screen has scale 1, which lets these tests compare node positions
// with design points directly; tests on other screens make their own session.
class SameOrDifferent : public ::testing::Test {
protected:
    // The kinds must be queued before the start, because Start_Action draws the first of them 1.0
    // s later. Times in the tests count from that start tap, not from the opening of the level.
    void Begin(const std::vector<int>& kinds) {
        session.Open_Level(2);
        session.Draw_Kinds(kinds);
        session.Start();
    }
    // The time is absolute on the same clock as Run_To, so a test must ask for its answers in
    // rising order. Nothing here checks that the tap was judged; a test that needs that reads
    // Score or the sounds.
    void Answer(double at, Button button) {
        session.Tap_At(at, button == Button::Same ? session.Same_Btn() : session.Diff_Btn());
    }
    int Int(const std::string& field) { return session.Int(field); }
    double X(const std::string& node) { return session.Node(node)["x"].number(); }

    Same_Or_Different_Session session;
};

// The values are compared in screen points, so on a scaled screen the caller multiplies its design
// points by the scale first. The small tolerance absorbs the rounding of float positions.
void Expect_At(const Value& node, double x, double y) {
    EXPECT_NEAR(node["x"].number(), x, 1e-3);
    EXPECT_NEAR(node["y"].number(), y, 1e-3);
}

// A linear move of 0.5 s, sampled `moments` into its run.
std::vector<Row> Half_Second_Move(const std::string& node, Action_Start start, engine::Vec2 from, engine::Vec2 to,
                                  const std::vector<double>& moments) {
    // Both axes get rows even when one stands still, so a slide also proves that the symbol
    // doesn't drift. From (512, 400) to (300, 400), a fifth of the way through the run, x must be
    // 469.6 and y still 400.
    return Joined({Move_Rows(node, Property::X, start, 0.5, from.x, to.x, Linear, moments),
                   Move_Rows(node, Property::Y, start, 0.5, from.y, to.y, Linear, moments)});
}

// --- the board before the start ---------------------------------------------

struct Screen_Case {
    int width, height;
};

TEST(SameOrDifferentBuild, ButtonsAndReferenceCircleStandScaledAndApartOnEveryScreen) {
    const Screen_Case screens[] = {{1024, 768}, {1366, 768}, {2048, 1536}, {800, 800}};
    for (const Screen_Case& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Same_Or_Different_Session session(screen.width, screen.height);
        session.Open_Level(2);
        const Value state = session.State();
        // The scale is read from the game instead of being worked out here, so the checks below
        // hold the nodes to the game's own factors. The two axes are kept apart because a screen
        // of another shape need not scale both alike.
        const double sx = state["Scale_X"].number(), sy = state["Scale_Y"].number();
        struct Expected {
            const char* name;
            const char* image;
            double x, y;
        };
        const Expected nodes[] = {{"Same_Btn", "write_btn.png", 412, 230},
                                  {"Diff_Btn", "close_btn.png", 612, 230},
                                  {"First_Symbol", "L2_circle_circle.png", 512, 400}};
        for (const Expected& e : nodes) {
            SCOPED_TRACE(e.name);
            const Value* node = Find_Node(state["nodes"], e.name);
            // A missing node has to end the test here, since the pointer is dereferenced in the
            // next checks.
            ASSERT_NE(node, nullptr);
            EXPECT_EQ((*node)["image"].string(), e.image);
            Expect_At(*node, e.x * sx, e.y * sy);
            EXPECT_NEAR((*node)["sx"].number(), sx, 1e-6);
            EXPECT_NEAR((*node)["sy"].number(), sy, 1e-6);
            EXPECT_EQ((*node)["z"].number(), 5);
            EXPECT_TRUE((*node)["visible"].boolean());
        }
        // One tap can never answer twice: the boxes keep a gap on any screen.
        const Value& same = *Find_Node(state["nodes"], "Same_Btn");
        const Value& diff = *Find_Node(state["nodes"], "Diff_Btn");
        // A node's x is its centre and its w is the unscaled width, so half the scaled width
        // reaches the edge. At scale 1 the same button ends at 412 + 85 = 497 and the different
        // button starts at 612 - 85 = 527: a gap of 30, above the 20 asked for. Wider pictures or
        // closer centres break this.
        const double same_right = same["x"].number() + same["w"].number() * same["sx"].number() / 2;
        const double diff_left = diff["x"].number() - diff["w"].number() * diff["sx"].number() / 2;
        EXPECT_GT(diff_left - same_right, 20 * sx);

        for (const char* field : {"Answer_Ready", "Live_Symbol", "Previous_Symbol", "Current_Symbol"}) {
            EXPECT_EQ(state[field].number(), 0) << field;
        }
        EXPECT_EQ(Find_Node(state["nodes"], "Circle_Symbol"), nullptr);
        EXPECT_EQ(Find_Node(state["nodes"], "Star_Symbol"), nullptr);
        // Play_State reads 10 from here until input opens 2.5 s after the start tap, then 1, and
        // 20 during a pause or after time up. The later tests rely on these three values.
        EXPECT_EQ(state["Play_State"].number(), 10);
        EXPECT_EQ((*Find_Node(state["nodes"], "Start_Title"))["image"].string(), "L2_start.png");
        EXPECT_EQ((*Find_Node(state["nodes"], "Max_Score_Label"))["text"].string(), "220");
    }
}

TEST(SameOrDifferentBuild, GameNodesComeAfterTheBadgeAndBeforeThePopupBoard) {
    Same_Or_Different_Session session;
    session.Open_Level(2);
    std::vector<std::string> names;
    const Value state = session.State();
    for (const Value& node : state["nodes"].array()) {
        // Nodes without a name are skipped, so the neighbours checked below are neighbours among
        // the named nodes. Keeping the state in a local keeps the array alive while the loop reads
        // it.
        if (const Value* name = node.find("name")) names.push_back(name->string());
    }
    // A name that isn't found gives the number of names, one past the last index. If one of the
    // three game nodes were missing, the chain of checks below would therefore fail instead of
    // reading outside the list.
    const auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("Result_Badge"), at("Same_Btn"));
    EXPECT_EQ(at("Same_Btn") + 1, at("Diff_Btn"));
    EXPECT_EQ(at("Diff_Btn") + 1, at("First_Symbol"));
    EXPECT_LT(at("First_Symbol"), at("Popup_Panel"));
}

// --- the start ------------------------------------------------------------------

TEST_F(SameOrDifferent, ReferenceSlidesAwayTheClockStartsLateAndTheFirstSymbolDropsIn) {
    Begin({kCircle});
    // Stopping one frame before an event and then on it ties the event to a single frame. The same
    // pair of stops is used for the hiding of the reference, the drop of a symbol, the opening of
    // input and the end of the lock.
    session.Run_To(1.0 - kFrame);
    EXPECT_EQ(Int("Current_Symbol"), 0);
    EXPECT_EQ(Int("Previous_Symbol"), 0);
    EXPECT_EQ(X("First_Symbol"), 512);

    session.Run_To(1.0);  // Start_Action
    // The two fields hold the same kind for different reasons: the current one is the draw just
    // made, the previous one stands for the reference circle. With a star queued they would
    // differ, as the test of the second start tap shows.
    EXPECT_EQ(Int("Current_Symbol"), kCircle);
    EXPECT_EQ(Int("Previous_Symbol"), kCircle);
    Expect_Rows(session,
                Half_Second_Move("First_Symbol", {1.0, Started_By::Timer}, {512, 400}, {300, 400}, {0.1, 0.25, 0.4}));

    session.Run_To(1.5 - kFrame);
    EXPECT_TRUE(session.Node("First_Symbol")["visible"].boolean());
    session.Run_To(1.5);  // Action_Stop, then Auto_Update
    // A slide started by a timer needs its full 30 frames and reaches 300 at 1.5 s exactly. One
    // started by a touch takes its first step in the touch's own frame and ends a frame earlier,
    // which is why answers use kSlide_End instead.
    Expect_At(session.Node("First_Symbol"), 300, 400);
    EXPECT_FALSE(session.Node("First_Symbol")["visible"].boolean());

    session.Run_To(2.0 - kFrame);
    EXPECT_FALSE(session.Has_Node("Circle_Symbol"));
    EXPECT_EQ(Int("Time_Left"), 60) << "the start tap started no clock";
    EXPECT_EQ(Int("Answer_Ready"), 0);

    session.Run_To(2.0);
    const Value symbol = session.Node("Circle_Symbol");
    EXPECT_EQ(symbol["image"].string(), "L2_circle_circle.png");
    Expect_At(symbol, 512, 565);
    EXPECT_EQ(symbol["z"].number(), 5);
    EXPECT_EQ(symbol["sx"].number(), 1);
    // The symbol counts as ready as soon as it appears, though Play_State stays 10 for another
    // half second. Answer_Ready alone therefore doesn't mean that a tap will be judged; input has
    // to be open as well.
    EXPECT_EQ(Int("Answer_Ready"), 1);
    EXPECT_EQ(Int("Live_Symbol"), kCircle);
    EXPECT_EQ(Int("Current_Symbol"), kCircle);
    EXPECT_EQ(Int("Previous_Symbol"), kCircle) << "the reference circle";
    EXPECT_EQ(Int("Time_Left"), 59) << "the first tick, 1.0 s after Start_Action";
    Expect_Rows(session,
                Half_Second_Move("Circle_Symbol", {2.0, Started_By::Timer}, {512, 565}, {512, 400}, {0.1, 0.25, 0.4}));

    session.Run_To(kInput_Opens - kFrame);
    EXPECT_EQ(Int("Play_State"), 10);
    session.Run_To(kInput_Opens);
    EXPECT_EQ(Int("Play_State"), 1);
    EXPECT_EQ(Int("Game_Started"), 1);
    Expect_At(session.Node("Circle_Symbol"), 512, 400);

    session.Run_To(20);
    EXPECT_FALSE(session.Node("First_Symbol")["visible"].boolean()) << "hidden for good";
    // A symbol waits without limit.
    Expect_At(session.Node("Circle_Symbol"), 512, 400);
    EXPECT_EQ(Int("Answer_Ready"), 1);
}

// The start button reacts until input opens; a second tap, before or after
// Start_Action, only clicks: no second reference slide, no extra symbol.
TEST_F(SameOrDifferent, SecondStartTapOnlyClicks) {
    // The star comes first so that its picture can't be confused with the reference, and the
    // circles behind it are bait. A second Start_Action would draw one of them, and Current_Symbol
    // would no longer be the star.
    Begin({kStar, kCircle, kCircle});
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(0.5, session.Design(512, 185));
    session.Tap_At(1.6, session.Design(512, 185));
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3", "Button.mp3"}));

    session.Run_To(6.0);
    EXPECT_EQ(session.Nodes_With("L2_star_circle.png").size(), 1u) << "one symbol, the first";
    EXPECT_EQ(session.Nodes_With("L2_circle_circle.png").size(), 1u) << "the hidden reference alone";
    EXPECT_EQ(Int("Previous_Symbol"), kCircle);
    EXPECT_EQ(Int("Current_Symbol"), kStar);
    // The ticks fall at 2.0, 3.0, 4.0, 5.0 and 6.0 s, so 60 - 5 = 55. A second clock started by
    // the extra taps would have taken more.
    EXPECT_EQ(Int("Time_Left"), 55) << "one tick a second from 2.0 s";
    Expect_At(session.Node("First_Symbol"), 300, 400);
    EXPECT_FALSE(session.Node("First_Symbol")["visible"].boolean());

    Answer(6.2, Button::Diff);
    EXPECT_EQ(Int("Score"), 10) << "the first symbol is still judged against the reference";
}

TEST_F(SameOrDifferent, AnswerBeforeInputOpensIsNotJudged) {
    Begin({kCircle});
    const std::size_t sounds = session.Audio_Mark();
    for (double t : {2.0 + kFrame, 2.3}) Answer(t, Button::Same);
    session.Down_At(kInput_Opens, session.Same_Btn());  // that frame's touches come before the opening
    session.Up(session.Same_Btn());
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(Int("Score"), 0);
    // An ignored tap must neither use up the symbol nor set the lock; otherwise the first real
    // answer below would be lost.
    EXPECT_EQ(Int("Answer_Ready"), 1);
    EXPECT_FALSE(session.State()["touch_paused"].boolean());

    // The early touch went down in the opening frame and was lifted in the next, so the frame
    // after that is the first one free for a new tap.
    Answer(kInput_Opens + 2 * kFrame, Button::Same);
    EXPECT_EQ(Int("Score"), 10);
}

// --- verdicts ---------------------------------------------------------------------

struct First_Answer_Case {
    int kind;
    Button button;
    bool right;
    double exit_x;  // the reference is a circle: a circle leaves left, a star right
};

TEST(SameOrDifferentFirstSymbol, IsJudgedAgainstTheReferenceCircle) {
    // All four pairings of kind and button are covered. The exit depends on the kind alone, while
    // the verdict depends on both: a star leaves to 700 whether the player called it the same or
    // different.
    const First_Answer_Case cases[] = {
        {kCircle, Button::Same, true, 300},
        {kCircle, Button::Diff, false, 300},
        {kStar, Button::Same, false, 700},
        {kStar, Button::Diff, true, 700},
    };
    for (const First_Answer_Case& c : cases) {
        SCOPED_TRACE(std::string(Picture(c.kind)) + (c.button == Button::Same ? " same" : " different"));
        Same_Or_Different_Session session;
        session.Open_Level(2);
        session.Draw_Kinds({c.kind, kCircle});
        session.Start();
        const double a = 3.0;
        const std::size_t sounds = session.Audio_Mark();
        const engine::Vec2 button = c.button == Button::Same ? session.Same_Btn() : session.Diff_Btn();
        // The touch is held down so that the state below is read in the answer's own frame.
        // Lifting it runs a further frame, and the floating picture would then be one step higher.
        session.Down_At(a, button);

        Value state = session.State();
        EXPECT_EQ(state["Score"].number(), c.right ? 10 : 0);
        EXPECT_EQ(session.Effects_Since(sounds),
                  (Strings{"Button.mp3", c.right ? "awesome.mp3" : "no_no_no.mp3"}));
        const Value& badge = *Find_Node(state["nodes"], "Result_Badge");
        EXPECT_EQ(badge["visible"].boolean(), c.right);
        if (c.right) {
            EXPECT_EQ(badge["image"].string(), "Perfect.png");
        }
        EXPECT_EQ((*Find_Node(state["nodes"], "Score_Label"))["text"].string(), c.right ? "10" : "0");
        EXPECT_EQ(state["Answer_Ready"].number(), 0);
        EXPECT_EQ(state["Live_Symbol"].number(), 0);
        EXPECT_TRUE(state["touch_paused"].boolean());

        // The reward or the cross floats from (512, 400) to (512, 450), whatever was touched.
        const char* floated = c.right ? "plus_ten.png" : "close_sign.png";
        std::vector<Value> floats = session.Nodes_With(floated);
        ASSERT_EQ(floats.size(), 1u);
        // The move covers 50 points in 30 frames and takes its first step in the frame of the
        // answer, so the picture already stands at about 401.67 rather than at 400.
        Expect_At(floats[0], 512, 400 + 50.0 / 30);
        EXPECT_EQ(floats[0]["z"].number(), 10);
        EXPECT_EQ(floats[0]["sx"].number(), 1);
        EXPECT_TRUE(session.Nodes_With(c.right ? "close_sign.png" : "plus_ten.png").empty());
        session.Up(button);

        // The symbol slides off and the reward or cross floats up, 0.5 s each;
        // the cross and the reward stay opaque until their move ends.
        const std::vector<double> inside = {0.1, 0.25, 0.4, 0.5 - kFrame};
        const engine::Vec2 exit{static_cast<float>(c.exit_x), 400};
        const Action_Start answered{a, Started_By::Touch};
        std::vector<Row> rows = Joined({Half_Second_Move(Field(c.kind), answered, {512, 400}, exit, inside),
                                        Half_Second_Move(floated, answered, {512, 400}, {512, 450}, inside)});
        // The moments count from the start of the move, and the last is one frame short of its
        // end. Full opacity there and zero at kSlide_End show that the picture vanishes at once
        // instead of fading on the way up.
        for (const double e : inside) rows.push_back({floated, Property::Opacity, answered.After(e), 255});
        Expect_Rows(session, rows);

        session.Run_To(a + kSlide_End);
        EXPECT_FALSE(session.Has_Node(Field(c.kind))) << "removed after its slide";
        floats = session.Nodes_With(floated);
        ASSERT_EQ(floats.size(), 1u) << "stays in the scene";
        Expect_At(floats[0], 512, 450);
        // The reward or cross is made invisible but not removed. Tests with several answers
        // therefore count these nodes as a running total of right and wrong answers.
        EXPECT_EQ(floats[0]["opacity"].number(), 0);
    }
}

// A run of turns after the reference circle; `exit_x` is the truth of the
// turn (300: same as the one before, 700: different), whatever the answer.
struct Turn {
    int kind;
    Button answer;
    bool right;
    double exit_x;
};

TEST_F(SameOrDifferent, EachSymbolLeavesTheWayTheTruthSaysAndTheAnswerIsJudgedOnTheKindsAtTheTap) {
    const Turn turns[] = {
        {kCircle, Button::Same, true, 300},   // two circles in a row
        {kStar, Button::Same, false, 700},    // a wrong "same" on a star still leaves right
        {kStar, Button::Diff, false, 300},    // a wrong "different" on the second star leaves left
        {kCircle, Button::Diff, true, 700},   // a circle after a star
        {kCircle, Button::Same, true, 300},
        {kStar, Button::Diff, true, 700},
    };
    std::vector<int> kinds;
    for (const Turn& turn : turns) kinds.push_back(turn.kind);
    Begin(kinds);

    // The reference circle plays the part of the symbol before the first, so the first turn needs
    // no special case.
    int previous = kCircle;
    int score = 0, crosses = 0, rewards = 0;
    double shown = 2.0;
    double a = kFirst_Answer;
    int n = 0;
    for (const Turn& turn : turns) {
        SCOPED_TRACE("turn " + std::to_string(++n));
        // From the second turn on, this stop is 30 frames after the last answer: one after the old
        // symbol was removed and one before the new one appears. So the node must be absent even
        // when both symbols are of the same kind and share a name.
        session.Run_To(shown - kFrame);
        EXPECT_EQ(Int("Answer_Ready"), 0);
        EXPECT_FALSE(session.Has_Node(Field(turn.kind)));
        session.Run_To(shown);
        EXPECT_EQ(Int("Answer_Ready"), 1);
        EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean()) << "the new symbol hides the badge";

        session.Run_To(a - kFrame);
        EXPECT_EQ(Int("Current_Symbol"), turn.kind);
        EXPECT_EQ(Int("Previous_Symbol"), previous);
        EXPECT_EQ(Int("Live_Symbol"), turn.kind);
        Expect_At(session.Node(Field(turn.kind)), 512, 400);

        const std::size_t sounds = session.Audio_Mark();
        const std::size_t log = session.Log_Mark();
        const engine::Vec2 button = turn.answer == Button::Same ? session.Same_Btn() : session.Diff_Btn();
        session.Down_At(a, button);
        // The kinds move on one frame after the answer, when Auto_Update makes the new previous
        // kind. If they moved in the answer's frame, the verdict could compare the symbol with the
        // wrong neighbour; the check after the touch is lifted sees the change.
        EXPECT_EQ(Int("Current_Symbol"), turn.kind) << "the verdict read the kinds as they stood";
        EXPECT_EQ(Int("Previous_Symbol"), previous);
        score += turn.right ? 10 : 0;
        crosses += turn.right ? 0 : 1;
        rewards += turn.right ? 1 : 0;
        EXPECT_EQ(Int("Score"), score);
        EXPECT_EQ(session.Effects_Since(sounds),
                  (Strings{"Button.mp3", turn.right ? "awesome.mp3" : "no_no_no.mp3"}));
        session.Up(button);  // in the frame of Auto_Update
        EXPECT_TRUE(session.Log_Since(log).empty()) << "the answer's touch-up meets the lock";
        EXPECT_EQ(Int("Previous_Symbol"), turn.kind);
        session.Run_To(a + kSlide_End - kFrame);
        // One frame before the end, 29 of the 30 steps are done: about 307.07 on the way to 300,
        // or 693.73 on the way to 700. This pins the direction as well as the speed, just before
        // the node disappears.
        EXPECT_NEAR(X(Field(turn.kind)), 512 + (turn.exit_x - 512) * 29 / 30, 1e-3);
        session.Run_To(a + kSlide_End);
        EXPECT_FALSE(session.Has_Node(Field(turn.kind)));
        EXPECT_EQ(session.Nodes_With("close_sign.png").size(), static_cast<std::size_t>(crosses));
        EXPECT_EQ(session.Nodes_With("plus_ten.png").size(), static_cast<std::size_t>(rewards));

        previous = turn.kind;
        // The next appearance is counted from the answer just given, so it has to be worked out
        // before a moves on to the next turn.
        shown = a + kNext_Symbol;
        a += kTurn;
    }
    for (const Value& floated : session.Nodes_With("close_sign.png")) EXPECT_EQ(floated["opacity"].number(), 0);
    for (const Value& floated : session.Nodes_With("plus_ten.png")) EXPECT_EQ(floated["opacity"].number(), 0);
    // Only the hidden reference keeps a symbol picture: every answered one is gone.
    EXPECT_EQ(session.Nodes_With("L2_circle_circle.png").size(), 1u);
    EXPECT_TRUE(session.Nodes_With("L2_star_circle.png").empty());
}

TEST_F(SameOrDifferent, DrawsAreReducedToOneToSixCircleForOneToThree) {
    struct Draw_Case {
        std::uint32_t raw;
        int kind;
    };
    // The rule is raw % 6 + 1, with 1 to 3 a circle and 4 to 6 a star: 2 gives 3, 3 gives 4 and 6
    // wraps round to 1. The two largest values give 1 and 4 when reduced unsigned; read as a
    // signed -4, the first would give -3, outside the range.
    const Draw_Case cases[] = {
        {0, kCircle}, {2, kCircle}, {3, kStar},           {5, kStar},
        {6, kCircle}, {9, kStar},   {4294967292u, kCircle}, {4294967295u, kStar},
    };
    session.Open_Level(2);
    std::vector<std::uint32_t> raw;
    for (const Draw_Case& c : cases) raw.push_back(c.raw);
    // These are raw draws, which the game must reduce itself, unlike Draw_Kinds, which is given
    // the kinds wanted. They are queued before the start because the first is taken by
    // Start_Action.
    session.driver().draw(raw);
    session.Start();

    double shown = 2.0;
    double a = kFirst_Answer;
    for (const Draw_Case& c : cases) {
        SCOPED_TRACE(c.raw);
        session.Run_To(shown);
        EXPECT_EQ(Int("Current_Symbol"), c.kind);
        EXPECT_EQ(session.Node(Field(c.kind))["image"].string(), Picture(c.kind));
        // Whether the answer is right doesn't matter here; it serves to send the symbol off and
        // bring on the next draw.
        Answer(a, Button::Same);
        shown = a + kNext_Symbol;
        a += kTurn;
    }
    // The queue has run out: the real source goes on giving symbols.
    session.Run_To(shown);
    EXPECT_EQ(Int("Answer_Ready"), 1);
    // A draw from the real source can't be predicted, so either kind is accepted, as long as its
    // node exists.
    const int kind = Int("Current_Symbol");
    EXPECT_TRUE(kind == kCircle || kind == kStar);
    EXPECT_TRUE(session.Has_Node(Field(kind)));
}

// --- taps that are not answers --------------------------------------------------------

struct Point_Case {
    const char* what;
    float x, y;   // design point
    int button;   // 0 none, 1 same, 2 different
};

TEST_F(SameOrDifferent, OnlyTheButtonBoxesAnswerTheirEdgesIncluded) {
    // The boxes reach 85 points sideways and 50 up and down from their centres: x 327 to 497 and
    // 527 to 697, y 180 to 280, with y growing upwards. Each miss near an edge is one point
    // outside, and each hit lies on an edge or corner, so a box off by a point fails.
    const Point_Case cases[] = {
        {"between the buttons", 512, 230, 0},
        {"on the symbol", 512, 400, 0},
        {"left of same", 326, 230, 0},
        {"above same", 412, 281, 0},
        {"below different", 612, 179, 0},
        {"right of different", 698, 230, 0},
        {"the left edge of same", 327, 230, 1},
        {"the top right corner of same", 497, 280, 1},
        {"the bottom left corner of different", 527, 180, 2},
        {"the right edge of different", 697, 230, 2},
    };
    // Every symbol a circle: "same" is right, "different" wrong.
    Begin(std::vector<int>(12, kCircle));
    // At most five of the twelve queued circles are needed, one for the start and one after each
    // of the four answers. The misses draw nothing, so they come first and all meet the same
    // waiting symbol.
    double t = kFirst_Answer;
    int score = 0;
    for (const Point_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t sounds = session.Audio_Mark();
        const std::size_t log = session.Log_Mark();
        session.Tap_At(t, session.Design(c.x, c.y));
        if (c.button == 0) {
            EXPECT_TRUE(session.Effects_Since(sounds).empty());
            EXPECT_EQ(Int("Answer_Ready"), 1);
            EXPECT_FALSE(session.State()["touch_paused"].boolean());
            EXPECT_EQ(session.Log_Since(log).size(), 1u) << "the touch-up is logged all the same";
            // A miss sets no lock, so the next tap needs to wait just for the two frames of the
            // touch and its release. An answer needs a whole turn.
            t += 2 * kFrame;
        } else {
            score += c.button == 1 ? 10 : 0;
            EXPECT_EQ(session.Effects_Since(sounds),
                      (Strings{"Button.mp3", c.button == 1 ? "awesome.mp3" : "no_no_no.mp3"}));
            t += kTurn;
        }
        EXPECT_EQ(Int("Score"), score);
    }
}

// Either answer, right or wrong, pulses its own button.
TEST_F(SameOrDifferent, AnsweredButtonPulsesToNineTenthsAndBack) {
    struct Pulse_Case {
        Button button;
        const char* name;
        const char* other;
    };
    const Pulse_Case cases[] = {{Button::Same, "Same_Btn", "Diff_Btn"}, {Button::Diff, "Diff_Btn", "Same_Btn"}};
    Begin({kCircle, kCircle});
    double a = kFirst_Answer;
    for (const Pulse_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(a, c.button);
        // The untouched button is given a pulse from 1 to 1 to 1, which asks that its scale stay
        // still at the same moments. With two circles, the first answer is right and the second
        // wrong, so both verdicts are seen to pulse.
        Expect_Rows(session, Joined({Pulse_Rows(c.name, {a, Started_By::Touch}, {0.2, 1, 0.9, 1}),
                                     Pulse_Rows(c.other, {a, Started_By::Touch}, {0.2, 1, 1, 1})}));
        a += kTurn;
    }
}

// --- the lock ----------------------------------------------------------------------------

TEST_F(SameOrDifferent, TapInTheLockIsNotDeliveredButTheSettingsMenuWorks) {
    Begin({kCircle, kStar});
    const double a = kFirst_Answer;
    Answer(a, Button::Same);
    ASSERT_EQ(Int("Score"), 10);
    // The level records the place of a touch that reaches it. The tap in the lock goes to the
    // other button, so its x would replace this one if it were delivered.
    const Value answered = session.State()["Touch_Pos"];

    const std::size_t sounds = session.Audio_Mark();
    const std::size_t log = session.Log_Mark();
    Answer(a + 0.6, Button::Diff);  // the star has landed, but the level hears nothing
    EXPECT_EQ(session.State()["Touch_Pos"][0].number(), answered[0].number());
    EXPECT_EQ(Int("Score"), 10);
    EXPECT_EQ(Int("Answer_Ready"), 1);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_TRUE(session.Log_Since(log).empty());

    // The lock stops touches to the level but not to the settings button. The log gains the
    // button's entry alone, with none from the level.
    session.Tap_At(a + 0.7, session.Design(62, 584));
    EXPECT_FALSE(session.State()["Setting_Closed"].boolean()) << "the drawer opens during the lock";
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3"}));
    EXPECT_EQ(session.Log_Since(log), (Strings{"tag=1"}));

    session.Run_To(a + kLock - kFrame);
    EXPECT_TRUE(session.State()["touch_paused"].boolean());
    // The frame of the unlock serves its touches first.
    session.Down_At(a + kLock, session.Diff_Btn());
    // The lock is gone by the end of this frame, yet the touch was turned away at its beginning.
    // Lifting the finger afterwards doesn't make up for it, so the score stays and the drawer
    // stays open.
    EXPECT_FALSE(session.State()["touch_paused"].boolean());
    session.Up(session.Diff_Btn());
    EXPECT_EQ(Int("Score"), 10);
    EXPECT_FALSE(session.State()["Setting_Closed"].boolean());

    Answer(a + kLock + 2 * kFrame, Button::Diff);
    EXPECT_EQ(Int("Score"), 20) << "a star after a circle: different is right";
    EXPECT_TRUE(session.State()["Setting_Closed"].boolean()) << "the answer also closed the drawer";
}

// --- pause and time up ---------------------------------------------------------------------

TEST_F(SameOrDifferent, SymbolScheduledAtAPauseDropsInAndIsAnsweredOnceInputReopens) {
    Begin({kCircle, kStar});
    const double a = kFirst_Answer;
    Answer(a, Button::Same);
    const double paused = session.Pause_Quickly();
    // The pause has to come before the star appears, 31 frames after the answer; otherwise the
    // test would not show that a scheduled symbol carries on through a pause.
    ASSERT_LT(paused, a + kNext_Symbol) << "paused while the star is still to come";
    ASSERT_EQ(Int("Play_State"), 20);
    EXPECT_FALSE(session.Has_Node("Star_Symbol"));
    const int time_left = Int("Time_Left");

    session.Run_To(a + kNext_Symbol);
    Expect_At(session.Node("Star_Symbol"), 512, 565);
    EXPECT_EQ(Int("Answer_Ready"), 1);
    session.Run_To(a + kNext_Symbol + 0.5);
    Expect_At(session.Node("Star_Symbol"), 512, 400);
    EXPECT_EQ(session.Node("Popup_Panel")["sy"].number(), 1) << "it landed under the pause popup";

    // The part of the different button that the resume button leaves free.
    const engine::Vec2 diff_edge = session.Design(680, 230);
    const std::size_t sounds = session.Audio_Mark();
    // Both taps come after the answer's lock would have run out at a + 1.0, so it is the pause
    // that keeps them from being judged.
    session.Tap_At(a + 1.2, diff_edge);
    session.Tap_At(a + 2.0, diff_edge);
    EXPECT_EQ(Int("Score"), 10);
    EXPECT_EQ(Int("Play_State"), 20);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(Int("Time_Left"), time_left);

    const double resumed = session.Resume();
    session.Tap_At(resumed + 0.5, diff_edge);  // served before the input reopens in that frame
    EXPECT_EQ(Int("Score"), 10);
    EXPECT_EQ(Int("Play_State"), 1);
    // Input reopens 0.5 s after the resume, at the end of that frame. The tap before this one took
    // that frame and the next, so this is the first that can count, and it finds the star still
    // waiting.
    session.Tap_At(resumed + 0.5 + 2 * kFrame, diff_edge);
    EXPECT_EQ(Int("Score"), 20);
    session.Run_To(resumed + 0.5 + 2 * kFrame + kSlide_End - kFrame);
    // After 29 of 30 steps the star is at about 693.73. A slide to the left would be near 307, so
    // the bound of 690 leaves no doubt about the direction.
    EXPECT_GT(X("Star_Symbol"), 690) << "a star after a circle leaves right";
}

TEST_F(SameOrDifferent, SymbolScheduledBeforeTimeUpDropsInAndIsNeverJudged) {
    Begin({kCircle, kStar});
    // The first symbol waits through the whole level; the clock ticks from
    // 2.0 s, so 00:00 comes at 61.0 s and time up in the frame after.
    const double a = 60.9;
    Answer(a, Button::Same);
    ASSERT_EQ(Int("Score"), 10);
    // Ticks from 2.0 to 61.0 s make sixty, which takes the clock from 60 to 0. The answer at 60.9
    // leaves the star due at about 61.42, after time up, and that overlap is what this test needs.
    session.Run_To(61.0 + kFrame);
    ASSERT_EQ(Int("Play_State"), 20);
    EXPECT_FALSE(session.Has_Node("Star_Symbol"));

    session.Run_To(a + kNext_Symbol);
    Expect_At(session.Node("Star_Symbol"), 512, 565);
    EXPECT_EQ(Int("Answer_Ready"), 1);

    const std::size_t sounds = session.Audio_Mark();
    // The lock of the last answer would end at 61.9, so these taps all come after it. Both buttons
    // are tried each time, because one of them would be right and would raise the score if
    // anything were still judged.
    for (double t : {62.0, 62.5, 63.2}) {
        Answer(t, Button::Diff);
        Answer(t + 2 * kFrame, Button::Same);
    }
    session.Run_To(67);
    EXPECT_EQ(Int("Score"), 10);
    EXPECT_EQ(Int("Answer_Ready"), 1);
    Expect_At(session.Node("Star_Symbol"), 512, 400);
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{}));
    EXPECT_EQ(session.Node("Final_Score_Label")["text"].string(), "10");
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_3_KEY"), 1);
}

// --- sound switched off ----------------------------------------------------------------------

TEST_F(SameOrDifferent, WithMusicOffAnswersAreSilentAndStillJudgedAndShown) {
    // Begin isn't used because the music has to be switched off between opening the level and
    // starting it. The wait gives the settings drawer time to open before the switch inside it is
    // tapped.
    session.Open_Level(2);
    session.Draw_Kinds({kStar, kStar});
    session.Tap_Now(session.Design(62, 584));
    session.driver().wait(0.55);
    session.Tap_Now(session.Design(62, 384));  // the music switch
    ASSERT_EQ(session.State()["MUSIC"].number(), 0);
    session.Start();

    // The mark is set after the start, so the clicks of the settings and the start button don't
    // count as sounds of the answers.
    const std::size_t sounds = session.Audio_Mark();
    const double a = kFirst_Answer;
    Answer(a, Button::Same);  // a star after the reference circle: wrong
    EXPECT_EQ(session.Nodes_With("close_sign.png").size(), 1u) << "the cross floats whatever MUSIC";
    Answer(a + kTurn, Button::Same);  // two stars: right
    EXPECT_EQ(Int("Score"), 10);
    EXPECT_EQ(session.Nodes_With("plus_ten.png").size(), 1u);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    session.Run_To(a + kTurn + 0.5);
    const Value cross = session.Nodes_With("close_sign.png").at(0);
    Expect_At(cross, 512, 450);
    EXPECT_EQ(cross["opacity"].number(), 0);
}

// --- other screens -----------------------------------------------------------------------------

TEST(SameOrDifferentScreens, PlaysInDesignPointsOnAnyScreen) {
    // The screen of 1024 x 768 is left out because the fixture's tests already play at scale 1.
    const Screen_Case screens[] = {{1366, 768}, {2048, 1536}, {800, 800}};
    for (const Screen_Case& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Same_Or_Different_Session session(screen.width, screen.height);
        session.Open_Level(2);
        session.Draw_Kinds({kCircle, kCircle});
        session.Start();
        const Value state = session.State();
        const double sx = state["Scale_X"].number(), sy = state["Scale_Y"].number();

        session.Run_To(2.0);
        Value symbol = session.Node("Circle_Symbol");
        Expect_At(symbol, 512 * sx, 565 * sy);
        EXPECT_NEAR(symbol["sx"].number(), sx, 1e-6);
        EXPECT_NEAR(symbol["sy"].number(), sy, 1e-6);

        // The right edge of the scaled same button.
        const double a = kFirst_Answer;
        // Design x 496 is one point inside the button's edge at 497, which leaves room for
        // rounding. With a scale of 2 the tap would be at 992, while a box whose width was not
        // scaled would end at 824 + 85 = 909, so a hit shows that the box grows with the picture.
        session.Tap_At(a, session.Design(496, 230));
        EXPECT_EQ(session.Int("Score"), 10);
        session.Run_To(a + 0.5);
        const Value reward = session.Nodes_With("plus_ten.png").at(0);
        Expect_At(reward, 512 * sx, 450 * sy);
        session.Run_To(a + kNext_Symbol - kFrame);
        // Both symbols are circles with the same node name, so this shows that the answered one is
        // gone before its successor drops in at the scaled height.
        EXPECT_FALSE(session.Has_Node("Circle_Symbol"));
        session.Run_To(a + kNext_Symbol);
        Expect_At(session.Node("Circle_Symbol"), 512 * sx, 565 * sy);
    }
}

}  // namespace
}  // namespace same_or_different_test
