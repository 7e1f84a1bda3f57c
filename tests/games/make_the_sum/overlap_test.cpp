// Level 6 with circle pictures large enough that one touch lands in the
// boxes of two or four circles: each circle is toggled and judged on its
// own, in order 1 to 4, until a toggle ends the round.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "timed_session.h"
#include "support/linked_resources.h"

namespace make_the_sum_test {
namespace {

using Ints = std::vector<int>;

// The game's resources, with every circle picture replaced by one of
// 520 x 240: circle 1's box then spans x 152..672, y 230..470, and its
// neighbours' boxes reach 120 units into it sideways and 90 from below.
std::string Large_Circle(const std::string& name) {
    const bool circle = name.rfind("L6_circle_", 0) == 0 && name != "L6_circle_plus.png";
    return circle ? "L6_start.png" : name;
}

// Touch points and the circles whose boxes hold them.
const engine::Vec2 kOnly_1{250, 400};
const engine::Vec2 kOnly_2{800, 400};
const engine::Vec2 kOnly_3{250, 150};
const engine::Vec2 kOnly_4{800, 150};
const engine::Vec2 k1_And_2{512, 400};
const engine::Vec2 k1_And_3{250, 275};
const engine::Vec2 kAll_Four{512, 275};

class MakeTheSumOverlap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { resources_ = std::make_unique<test_support::Linked_Resources>(Large_Circle); }
    static void TearDownTestSuite() { resources_.reset(); }

    void SetUp() override { play_ = std::make_unique<Make_The_Sum_Play>(resources_->path()); }

    Make_The_Sum_Play& play() { return *play_; }
    Make_The_Sum_Session& session() { return play_->session; }

private:
    inline static std::unique_ptr<test_support::Linked_Resources> resources_;
    std::unique_ptr<Make_The_Sum_Play> play_;
};

TEST_F(MakeTheSumOverlap, OneTouchOnTwoCirclesJudgesEachOnItsOwn) {
    session().Draw_Round(6, 1);   // 5, 1, 4, 3
    session().Draw_Round(15, 1);  // 4, 12, 2, 13
    play().Open_And_Start();
    ASSERT_EQ(session().Node(Circle_Name(1))["w"].number(), 520);
    play().Run_To_Numbers();
    std::size_t sounds = session().Audio_Mark();
    play().Tap(k1_And_2);
    EXPECT_EQ(session().Int("Score"), 20) << "5 selected, then 1 makes 6";
    EXPECT_EQ(session().Effects_Since(sounds), (Strings{"Button.mp3", "awesome.mp3", "Button.mp3"}));

    play().Run_To_Numbers();
    sounds = session().Audio_Mark();
    play().Tap(k1_And_3);
    const Value state = session().State();
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{1, 0, 1, 0})) << "4 + 2 stay below 15";
    EXPECT_EQ(Four(state, "Selected_Value"), (Ints{4, 0, 2, 0}));
    EXPECT_EQ(session().Effects_Since(sounds), (Strings{"Button.mp3", "Button.mp3"})) << "each selection clicks";
}

TEST_F(MakeTheSumOverlap, DeselectionAndSelectionInOneTouch) {
    session().Draw_Round(6, 1);   // 5, 1, 4, 3
    session().Draw_Round(15, 1);  // 4, 12, 2, 13
    play().Open_And_Start();
    play().Run_To_Numbers();
    play().Tap(kOnly_1);
    std::size_t sounds = session().Audio_Mark();
    play().Tap(k1_And_2);
    Value state = session().State();
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 1, 0, 0})) << "5 off, 1 on";
    EXPECT_EQ(Four(state, "Selected_Value"), (Ints{0, 1, 0, 0}));
    EXPECT_EQ(Circle_Images(session().State()),
              (std::vector<std::string>{"L6_circle_blue.png", "L6_circle_yellow.png", "L6_circle_blue.png",
                                        "L6_circle_blue.png"}));
    EXPECT_TRUE(state["touch_paused"].boolean()) << "the selection locks";
    EXPECT_EQ(session().Effects_Since(sounds), (Strings{"Button.mp3"}));
    play().Tap(kOnly_1);
    EXPECT_EQ(session().Int("Score"), 20) << "1 + 5";

    // The other way round: circle 1 selected, circle 3 deselected.
    play().Run_To_Numbers();
    play().Tap(kOnly_3);
    sounds = session().Audio_Mark();
    play().Tap(k1_And_3);
    state = session().State();
    EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{1, 0, 0, 0}));
    EXPECT_EQ(Four(state, "Selected_Value"), (Ints{4, 0, 0, 0}));
    EXPECT_EQ(state["Round_Open"].number(), 1);
    EXPECT_EQ(session().Effects_Since(sounds), (Strings{"Button.mp3"}));
}

// A toggle that ends the round clears the round's numbers and target; the
// circles after it in the same touch are left alone: judged on, they would
// be selected at target 0 and win the cleared round again.
TEST_F(MakeTheSumOverlap, ToggleThatEndsTheRoundEndsTheTouch) {
    struct Case {
        const char* what;
        engine::Vec2 before, touch;
        int score;
        const char* image;
        Strings sounds;
    };
    const Case cases[] = {
        {"won by circle 1, circles 2 to 4 follow",
         kOnly_2,
         kAll_Four,
         20,
         "L6_circle_green.png",
         {"awesome.mp3", "Button.mp3"}},
        {"lost by circle 1, circle 2 follows", kOnly_3, k1_And_2, 0, "L6_circle_red.png", {"Button.mp3"}},
        {"won by circle 2, circle 4 follows",
         kOnly_1,
         {800, 275},
         20,
         "L6_circle_green.png",
         {"awesome.mp3", "Button.mp3"}},
    };
    play().Open_And_Start();
    int score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session().Draw_Round(6, 1);  // 5, 1, 4, 3
        play().Run_To_Numbers();
        play().Tap(c.before);
        const std::size_t sounds = session().Audio_Mark();
        const std::size_t rewards = session().Nodes_With("plus_20.png").size();
        play().Tap(c.touch);
        score += c.score;
        const Value state = session().State();
        EXPECT_EQ(state["Score"].number(), score);
        EXPECT_EQ(session().Nodes_With("plus_20.png").size(), rewards + (c.score ? 1 : 0));
        EXPECT_EQ(Four(state, "Circle_Selected"), (Ints{0, 0, 0, 0}));
        EXPECT_EQ(Four(state, "Selected_Value"), (Ints{0, 0, 0, 0}));
        EXPECT_EQ(state["Round_Open"].number(), 0);
        EXPECT_EQ(Circle_Images(session().State()), (std::vector<std::string>(4, c.image)));
        EXPECT_EQ(session().Effects_Since(sounds), c.sounds);
    }
    session().Run_To(play().Numbers_At() + 1);
    EXPECT_EQ(session().Int("Score"), score) << "and nothing scores later";
}

TEST_F(MakeTheSumOverlap, TouchInOneBoxTogglesThatCircleAlone) {
    session().Draw_Round(15, 1);  // 4, 12, 2, 13: no one or two of them go over
    play().Open_And_Start();
    play().Run_To_Numbers();
    const std::pair<engine::Vec2, Ints> taps[] = {
        {kOnly_1, {1, 0, 0, 0}}, {kOnly_3, {1, 0, 1, 0}}, {kOnly_3, {1, 0, 0, 0}}, {kOnly_1, {0, 0, 0, 0}},
        {kOnly_2, {0, 1, 0, 0}}, {kOnly_2, {0, 0, 0, 0}}, {kOnly_4, {0, 0, 0, 1}},
    };
    for (const auto& [at, selected] : taps) {
        play().Tap(at);
        EXPECT_EQ(Four(session().State(), "Circle_Selected"), selected) << at.x << ", " << at.y;
    }
    EXPECT_EQ(session().Int("Round_Open"), 1);
}

}  // namespace
}  // namespace make_the_sum_test
