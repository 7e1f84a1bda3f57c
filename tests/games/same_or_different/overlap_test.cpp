// Level 2 with button pictures wide enough that one touch lands in the boxes
// of both answer buttons: it answers twice, the same button first, each
// answer with its pulse, its click and its verdict; only the first sends the
// symbol off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"
#include "support/linked_resources.h"
#include "support/timeline.h"

namespace same_or_different_test {
namespace {

using namespace test_support::timeline;
using test_support::Linear;
using Strings = std::vector<std::string>;

// The game's resources, with both button pictures replaced by one of
// 280 x 110: the same button's box then spans x 272..552 and the different
// button's 472..752, both y 175..285.
std::string Wide_Button(const std::string& name) {
    return name == "write_btn.png" || name == "close_btn.png" ? "mainscreen_play.png" : name;
}

// The folder of those resources, made once for the test program.
std::string Resources() {
    static const test_support::Linked_Resources resources(Wide_Button);
    return resources.path();
}

const engine::Vec2 kBoth_Buttons{512, 230};

// The first symbol lands by 2.5 s, when input opens; answered a frame later.
constexpr double kAnswer = 2.5 + kFrame;

struct Both_Case {
    const char* what;
    int kind;        // the first symbol, judged against the reference circle
    Strings sounds;  // the same button's click and verdict, then the different button's
    float exit_x;    // the truth of the turn: left when the same kind
};

TEST(SameOrDifferentOverlap, OneTouchOnBothButtonsAnswersTwiceSameFirst) {
    const Both_Case cases[] = {
        {"a circle: same is right", kCircle, {"Button.mp3", "awesome.mp3", "Button.mp3", "no_no_no.mp3"}, 300},
        {"a star: different is right", kStar, {"Button.mp3", "no_no_no.mp3", "Button.mp3", "awesome.mp3"}, 700},
    };
    for (const Both_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Same_Or_Different_Session session(1024, 768, Resources());
        session.Open_Level(2);
        ASSERT_EQ(session.Node("Same_Btn")["w"].number(), 280) << "the wide button picture";
        session.Draw_Kinds({c.kind, kCircle});
        session.Start();
        const std::string symbol = c.kind == kCircle ? "Circle_Symbol" : "Star_Symbol";
        const std::size_t sounds = session.Audio_Mark();
        session.Down_At(kAnswer, kBoth_Buttons);

        EXPECT_EQ(session.Effects_Since(sounds), c.sounds);
        EXPECT_EQ(session.Int("Score"), 10) << "one answer of the two is right";
        EXPECT_EQ(session.Nodes_With("plus_ten.png").size(), 1u);
        EXPECT_EQ(session.Nodes_With("close_sign.png").size(), 1u);
        EXPECT_EQ(session.Int("Answer_Ready"), 0);
        EXPECT_EQ(session.Int("Live_Symbol"), 0);
        EXPECT_TRUE(session.Bool("touch_paused"));

        // Both buttons pulse; the symbol slides off once, on a 0.5-s move.
        const Action_Start answered{kAnswer, Started_By::Touch};
        const Pulse pressed{0.2, 1, 0.9, 1};
        Expect_Rows(session, Joined({Pulse_Rows("Same_Btn", answered, pressed),
                                     Pulse_Rows("Diff_Btn", answered, pressed),
                                     Move_Rows(symbol, Property::X, answered, 0.5, 512, c.exit_x, Linear,
                                               {0.1, 0.25, 0.4})}));

        // The answered symbol gone, and one next symbol, a circle, drawn a
        // frame after the answer and dropping in 0.5 s later.
        session.Run_To(kAnswer + kFrame + 0.5);
        EXPECT_TRUE(session.Nodes_With("L2_star_circle.png").empty());
        EXPECT_EQ(session.Nodes_With("L2_circle_circle.png").size(), 2u) << "the hidden reference and the new one";
        EXPECT_EQ(session.Node("Circle_Symbol")["y"].number(), 565);
        EXPECT_EQ(session.Int("Answer_Ready"), 1);
        EXPECT_EQ(session.Int("Previous_Symbol"), c.kind);
    }
}

}  // namespace
}  // namespace same_or_different_test
