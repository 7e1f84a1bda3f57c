// Level 7, Shape Sorter, played through the real app on the headless
// driver: the board, the turns and the kinds drawn, the grab, the drag and
// the drop with its judgement.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "session.h"
#include "support/point_checks.h"

namespace shape_sorter_test {
namespace {

using test_support::Expect_At;

engine::Vec2 Plus(engine::Vec2 a, float dx, float dy) { return {a.x + dx, a.y + dy}; }

// A judged drop locks input for 1.2 s; the next shape settles as it ends,
// and the first frame after it can take the shape.
constexpr double kNext_Turn = 1.2 + kFrame;

class ShapeSorter : public ::testing::Test {
protected:
    void SetUp() override { session.Open_Level(7); }

    // Queues the kinds and starts; the first shape is takeable at the
    // returned time.
    double Start_With(const std::vector<int>& kinds) {
        session.Draw_Kinds(kinds);
        session.Start();
        return kInput_Open + kFrame;
    }
    // Index of the layer's child that a field names, in drawing order.
    int Child_Index(const std::string& name) {
        const Value state = session.State();
        const auto& children = state["nodes"].array();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (const Value* n = children[i].find("name"); n && n->string() == name) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no child " << name;
        return -1;
    }

    Shape_Sorter_Session session;
};

TEST_F(ShapeSorter, BoardOfOutlinesAndHiddenDotsUnderTheStartPopup) {
    const Value state = session.State();
    EXPECT_EQ(state["Play_State"].number(), 10);
    for (const char* field : {"Drag_Symbol", "Answer_Ready", "Live_Symbol"})
        EXPECT_EQ(state[field].number(), 0) << field;
    EXPECT_EQ(session.Node("Start_Title")["image"].string(), "L7_start.png");
    EXPECT_EQ(session.Node("Max_Score_Label")["text"].string(), "220");
    EXPECT_TRUE(session.Shapes().empty()) << "no shape before the start";

    const char* outlines[] = {"", "L7_circle_desk.png", "L7_star_desk.png", "L7_trikon_desk.png"};
    for (int k = kCircle; k <= kTriangle; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        const std::string index = "[" + std::to_string(k) + "]";
        const Value desk = session.Node("Symbol_Desk" + index);
        EXPECT_EQ(desk["image"].string(), outlines[k]);
        EXPECT_EQ(desk["z"].number(), 5);
        Expect_At(session.Where("Symbol_Desk" + index), kOutline[k], "outline");
        const Value dot = session.Node("Desk_Dot" + index);
        EXPECT_EQ(dot["image"].string(), "L7_dott_sprite.png");
        EXPECT_EQ(dot["z"].number(), -1);
        Expect_At(session.Where("Desk_Dot" + index), kOutline[k], "outline dot");
        const Value drag = session.Node("Drag_Dot" + index);
        EXPECT_EQ(drag["image"].string(), "L7_dott_sprite.png");
        EXPECT_EQ(drag["z"].number(), -1);
        Expect_At(session.Where("Drag_Dot" + index), kParked, "drag dot");
    }
    // Three of each, numbered by kind and no further.
    for (const char* name :
         {"Symbol_Desk[0]", "Symbol_Desk[4]", "Desk_Dot[0]", "Desk_Dot[4]", "Drag_Dot[0]", "Drag_Dot[4]"}) {
        EXPECT_FALSE(session.Has_Node(name)) << name;
    }
    // The dots lie under the background; the outlines come after the badge
    // and before the popup board.
    EXPECT_LT(Child_Index("Drag_Dot[3]"), Child_Index("Play_Bg"));
    EXPECT_LT(Child_Index("Result_Badge"), Child_Index("Symbol_Desk[1]"));
    EXPECT_LT(Child_Index("Symbol_Desk[3]"), Child_Index("Popup_Panel"));
}

TEST_F(ShapeSorter, EveryBuildSendsTheHostCommand) {
    const Strings commands = session.driver().host().commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "LoadingChartboost") << "the level's own, after the level select's";
    const std::size_t before = commands.size();
    // The drawer's restart builds the level anew: the command again.
    session.Down(session.Design(62, 584));
    session.Up(session.Design(62, 584));
    session.driver().wait(0.55);
    session.Down(session.Design(62, 284));
    session.Up(session.Design(62, 284));
    session.driver().wait(0.6);
    ASSERT_EQ(session.Scene(), "Level_Screen_7");
    EXPECT_EQ(session.driver().host().commands().size(), before + 1);
    EXPECT_EQ(session.driver().host().commands().back(), "LoadingChartboost");
}

TEST_F(ShapeSorter, FirstShapeIsDrawnAtHalfASecondDropsInAtOneAndCanBeTakenOnceInputOpens) {
    Start_With({kStar});
    session.Run_To(0.5 - kFrame);
    EXPECT_EQ(engine::queuedRandomCount(), 1u);
    session.Run_To(0.5);
    EXPECT_EQ(engine::queuedRandomCount(), 0u) << "the kind is drawn at 0.5 s";

    session.Run_To(kFirst_Shape - kFrame);
    EXPECT_TRUE(session.Shapes().empty());
    session.Run_To(kFirst_Shape);
    const std::vector<Value> shapes = session.Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]["name"].string(), "Star_Symbol");
    EXPECT_EQ(shapes[0]["image"].string(), "L7_star.png");
    EXPECT_EQ(shapes[0]["z"].number(), 5);
    Expect_At(session.Where("Star_Symbol"), kDrop_In, "drops in from above the middle");
    EXPECT_EQ(session.Int("Live_Symbol"), kStar);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_GT(Child_Index("Star_Symbol"), Child_Index("Symbol_Desk[3]")) << "drawn over the outlines";

    // The drop-in's timer moves it straight down to the middle.
    const Action_Start drop_in{kFirst_Shape, Started_By::Timer};
    Expect_Rows(session,
                Joined({Move_Rows("Star_Symbol", Property::Y, drop_in, kDrop_Time, kDrop_In.y, kMiddle.y),
                        {{"Star_Symbol", Property::X, drop_in.After(kDrop_Time / 2), kMiddle.x, "straight down"},
                         {"Star_Symbol", Property::Y, drop_in.After(2 * kDrop_Time), kMiddle.y, "settled"}}}));

    // Input opens at 1.5 s, after the touches of that frame.
    session.Down_At(kInput_Open, session.Design(kMiddle));
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    session.Up(session.Design(kMiddle));
    session.Down_At(kInput_Open + 2 * kFrame, session.Design(kMiddle));
    EXPECT_EQ(session.Int("Drag_Symbol"), kStar);
}

TEST_F(ShapeSorter, KindFollowsTheRawDrawOneAndFourACircleTwoAndFiveAStarThreeAndSixATriangle) {
    struct Draw_Case {
        std::uint32_t raw;
        int kind;
    };
    const Draw_Case cases[] = {{0, kCircle},
                               {1, kStar},
                               {2, kTriangle},
                               {3, kCircle},
                               {4, kStar},
                               {5, kTriangle},
                               {6, kCircle},
                               {4294967295u, kCircle},     // 1 + 3
                               {4294967294u, kTriangle}};  // 1 + 2
    std::vector<std::uint32_t> raws;
    for (const Draw_Case& c : cases) raws.push_back(c.raw);
    session.driver().draw(raws);
    session.Start();

    double t = kInput_Open + kFrame;
    int turn = 0;
    for (const Draw_Case& c : cases) {
        SCOPED_TRACE("raw draw " + std::to_string(c.raw));
        session.Run_To(t - kFrame);
        EXPECT_EQ(session.Int("Live_Symbol"), c.kind);
        EXPECT_EQ(session.Node(Shape_Field(c.kind))["image"].string(), Shape_Picture(c.kind));
        Expect_At(session.Where(Shape_Field(c.kind)), session.Design(kMiddle), "settled in the middle");
        const double drop = session.Drag_To(t, session.Design(kOutline[c.kind]));
        ASSERT_EQ(session.Int("Score"), 10 * ++turn);
        t = drop + kNext_Turn;
    }
}

// The nine outcomes of a drop on an outline, each in a fresh level: the
// shape snaps to the outline's centre and fades; its own outline scores,
// another shows the wrong sign.
TEST(ShapeSorterDrops, EachShapeOnEachOutline) {
    for (int k = kCircle; k <= kTriangle; ++k) {
        for (int j = kCircle; j <= kTriangle; ++j) {
            SCOPED_TRACE("shape " + std::to_string(k) + " on outline " + std::to_string(j));
            const bool right = j == k;
            Shape_Sorter_Session session;
            session.Open_Level(7);
            session.Draw_Kinds({k});
            session.Start();
            const std::size_t sounds = session.Audio_Mark();
            const std::size_t log = session.Log_Mark();
            // Off the outline's centre, the dots' boxes still meeting.
            const engine::Vec2 to = Plus(kOutline[j], 30, -25);
            const double drop = session.Drag_To(kInput_Open + kFrame, to);

            EXPECT_EQ(session.Effects_Since(sounds),
                      right ? (Strings{"Button.mp3", "awesome.mp3"}) : Strings{"Button.mp3"});
            EXPECT_EQ(session.Log_Since(log),
                      (Strings{"x==>" + std::to_string(to.x) + ",y==>" + std::to_string(to.y)}));
            const Value state = session.State();
            EXPECT_EQ(state["Score"].number(), right ? 10 : 0);
            EXPECT_TRUE(state["touch_paused"].boolean());
            for (const char* field : {"Drag_Symbol", "Answer_Ready", "Live_Symbol"})
                EXPECT_EQ(state[field].number(), 0) << field;
            Expect_At(session.Where(Shape_Field(k)), kOutline[j], "snapped to the outline's centre");
            Expect_At(session.Where("Drag_Dot[" + std::to_string(k) + "]"), kParked, "drag dot parked");
            const Value badge = session.Node("Result_Badge");
            EXPECT_EQ(badge["visible"].boolean(), right);
            EXPECT_EQ(session.Node("Score_Label")["text"].string(), right ? "10" : "0");

            const std::vector<Value> rewards = session.Nodes_With("plus_ten.png");
            const std::vector<Value> signs = session.Nodes_With("L8_Wrong.png");
            ASSERT_EQ(rewards.size(), right ? 1u : 0u);
            ASSERT_EQ(signs.size(), right ? 0u : 1u);
            const Value& risen = right ? rewards[0] : signs[0];
            EXPECT_EQ(risen["z"].number(), 10);
            EXPECT_NEAR(risen["x"].number(), to.x, 1e-3) << "from the touch-up point";

            // The touch-up fades the shape out; it leaves as the fade ends.
            std::vector<Row> fade =
                Move_Rows(Shape_Field(k), Property::Opacity, {drop, Started_By::Touch}, kFade_Out, 255, 0);
            fade.back().expected = std::nullopt;
            Expect_Rows(session, fade);
            EXPECT_TRUE(session.Shapes().empty()) << "faded out and removed";
        }
    }
}

TEST_F(ShapeSorter, DropIsJudgedWhereTheLastMoveWasWhileTheRewardRisesFromTheTouchUp) {
    double t = Start_With({kCircle, kStar, kTriangle});
    const engine::Vec2 far{900, 650};
    session.Down_At(t, kMiddle);
    session.Move(kOutline[kCircle]);
    session.Up(far);
    EXPECT_EQ(session.Int("Score"), 10);
    Expect_At(session.Point("Touch_Pos"), far, "the touch-up point");
    Expect_At(session.Where("Circle_Symbol"), kOutline[kCircle], "snapped where the drag dot was");
    std::vector<Value> rewards = session.Nodes_With("plus_ten.png");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_NEAR(rewards[0]["x"].number(), far.x, 1e-3);
    const double right = session.Time();
    session.Run_To(right + 0.5);
    rewards = session.Nodes_With("plus_ten.png");
    EXPECT_NEAR(rewards[0]["y"].number(), far.y * 1.1, 1e-3);

    // A wrong drop: the sign rises by a tenth of the touch-up's height and
    // turns transparent at once; it stays in the layer.
    t = right + kNext_Turn;
    const engine::Vec2 low{150, 120};
    session.Down_At(t, kMiddle);
    session.Move(kOutline[kTriangle]);
    session.Up(low);
    const double wrong = session.Time();
    EXPECT_EQ(session.Int("Score"), 10);
    Expect_At(session.Where("Star_Symbol"), kOutline[kTriangle], "snapped to the other outline");
    // The touch-up starts the rise; fully visible on the way up, the sign
    // turns transparent in the frame it arrives.
    const Action_Start rise{wrong, Started_By::Touch};
    Expect_Rows(session, Joined({Move_Rows("L8_Wrong.png", Property::Y, rise, kSign_Rise, low.y, low.y * 1.1),
                                 {{"L8_Wrong.png", Property::X, rise.After(kSign_Rise / 2), low.x, "straight up"},
                                  {"L8_Wrong.png", Property::Opacity, rise.After(kSign_Rise - kFrame), 255,
                                   "visible up to the top"},
                                  {"L8_Wrong.png", Property::Opacity, rise.After(kSign_Rise), 0,
                                   "transparent at the top"}}}));
    session.Run_To(wrong + 5);
    EXPECT_EQ(session.Nodes_With("L8_Wrong.png").size(), 1u) << "never removed";

    // The other way round: moved off every outline, let go over one.
    t = session.Time() + kFrame;
    const std::size_t sounds = session.Audio_Mark();
    session.Down_At(t, kMiddle);
    session.Move({512, 600});
    session.Up(kOutline[kTriangle]);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Int("Answer_Ready"), 1) << "not judged";
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    EXPECT_FALSE(session.Bool("touch_paused"));
}

TEST_F(ShapeSorter, DropOffEveryOutlineGlidesBackAndTheTurnStaysOpen) {
    const double t = Start_With({kTriangle, kCircle});
    const std::size_t sounds = session.Audio_Mark();
    const std::size_t log = session.Log_Mark();
    session.Down_At(t, kMiddle);
    EXPECT_EQ(session.Int("Drag_Symbol"), kTriangle);
    session.Move({300, 600});
    Expect_At(session.Where("Triangle_Symbol"), {300, 600}, "the centre jumps to the finger");
    Expect_At(session.Where("Drag_Dot[3]"), {300, 600}, "and the drag dot with it");
    session.Move({800, 560});
    session.Up({800, 560});
    EXPECT_TRUE(session.Effects_Since(sounds).empty()) << "no sound";
    EXPECT_FALSE(session.Bool("touch_paused")) << "no lock";
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_EQ(session.Int("Live_Symbol"), kTriangle);
    Expect_At(session.Where("Drag_Dot[3]"), kParked, "drag dot parked");
    EXPECT_EQ(session.Log_Since(log), (Strings{"x==>800.000000,y==>560.000000"}));

    // The touch-up starts the glide from where the shape was let go.
    const double up = session.Time();
    const Action_Start glide{up, Started_By::Touch};
    Expect_Rows(session, Joined({Move_Rows("Triangle_Symbol", Property::X, glide, kGlide_Back, 800, kMiddle.x),
                                 Move_Rows("Triangle_Symbol", Property::Y, glide, kGlide_Back, 560, kMiddle.y)}));
    session.Run_To(up + 3);
    EXPECT_EQ(session.Shapes().size(), 1u) << "no new shape while the turn is open";
    EXPECT_EQ(engine::queuedRandomCount(), 1u) << "and no draw";

    // Taken again, it scores.
    session.Drag_To(up + 3 + kFrame, kOutline[kTriangle]);
    EXPECT_EQ(session.Int("Score"), 10);
}

TEST_F(ShapeSorter, TapOnTheShapeWithoutMovingJudgesNothing) {
    const double t = Start_With({kCircle});
    const std::size_t sounds = session.Audio_Mark();
    session.Down_At(t, kMiddle);
    EXPECT_EQ(session.Int("Drag_Symbol"), kCircle);
    session.Up(kMiddle);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_FALSE(session.Bool("touch_paused"));
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    session.Run_To(t + 0.5);
    Expect_At(session.Where("Circle_Symbol"), kMiddle, "where it was");

    // A touch-up over an outline after a grab with no move: the drag dot is
    // parked, so nothing is hit.
    session.Down_At(t + 0.6, kMiddle);
    session.Up(kOutline[kCircle]);
    EXPECT_EQ(session.Int("Score"), 0);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
}

// Touches at points around the settled shape (130 x 130 at scale 1): the
// grab tests its box, edges included. Each touch then moves onto the
// circle outline and comes up there.
TEST_F(ShapeSorter, GrabNeedsTheTouchDownInsideTheShapesCurrentBox) {
    struct Grab_Case {
        const char* what;
        engine::Vec2 at;
        bool grabs;
    };
    const Grab_Case cases[] = {
        {"far from the shape", {200, 650}, false}, {"just right of its box", {578, 400}, false},
        {"just above its box", {512, 466}, false}, {"on the circle outline itself", kOutline[kCircle], false},
        {"on its right edge", {577, 400}, true},   {"on its bottom-left corner", {447, 335}, true},
    };
    double t = Start_With({kCircle, kCircle, kCircle});
    int score = 0;
    for (const Grab_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t sounds = session.Audio_Mark();
        session.Down_At(t, c.at);
        EXPECT_EQ(session.Int("Drag_Symbol"), c.grabs ? kCircle : 0);
        session.Move(kOutline[kCircle]);
        session.Up(kOutline[kCircle]);
        if (c.grabs) {
            score += 10;
            EXPECT_EQ(session.Int("Score"), score);
            t = session.Time() + kNext_Turn;
            continue;
        }
        EXPECT_EQ(session.Int("Score"), score);
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        Expect_At(session.Where("Circle_Symbol"), kMiddle, "not dragged");
        Expect_At(session.Where("Drag_Dot[1]"), kParked, "the drag dot stays parked");
        t = session.Time() + kFrame;
    }
}

TEST_F(ShapeSorter, ShapeTakenDuringItsGlideBackGlidesOnWhileTheDragDotFollowsTheFinger) {
    const double t = Start_With({kStar});
    session.Down_At(t, kMiddle);
    session.Move({800, 600});
    session.Up({800, 600});
    // A touch where the shape started from misses it: it is still near the finger.
    session.Down({512, 400}, 1);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    session.Up({512, 400}, 1);
    // On the shape as it glides, a touch takes it.
    const engine::Vec2 gliding = session.Where("Star_Symbol");
    ASSERT_GT(gliding.x, 700);
    session.Down(gliding);
    EXPECT_EQ(session.Int("Drag_Symbol"), kStar);
    session.Move(kOutline[kStar]);
    EXPECT_GT(session.Where("Star_Symbol").x, kMiddle.x) << "the glide wins over the drag";
    Expect_At(session.Where("Drag_Dot[2]"), kOutline[kStar], "the drag dot follows the finger");
    session.Up(kOutline[kStar]);
    EXPECT_EQ(session.Int("Score"), 10) << "judged by the drag dot";
    const double drop = session.Time();
    session.Run_To(drop + 0.2);
    Expect_At(session.Where("Star_Symbol"), kMiddle, "the glide ends in the middle");
    EXPECT_GT(session.Node("Star_Symbol")["opacity"].number(), 0);
}

TEST_F(ShapeSorter, LockHoldsEveryTouchForOnePointTwoSecondsAndTheNextShapeIsTakeableAsItEnds) {
    const double t = Start_With({kCircle, kTriangle});
    const double drop = session.Drag_To(t, kOutline[kCircle]);
    const engine::Vec2 at_drop = session.Point("Touch_Pos");
    const std::size_t log = session.Log_Mark();

    session.Tap_At(drop + 0.3, {700, 600});
    session.Run_To(drop + 0.5 - kFrame);
    EXPECT_EQ(engine::queuedRandomCount(), 1u);
    session.Run_To(drop + 0.5);
    EXPECT_EQ(engine::queuedRandomCount(), 0u) << "the next kind is drawn 0.5 s after the drop";
    session.Down_At(drop + 0.6, kMiddle, 2);
    session.Move(kOutline[kTriangle], 2);
    session.Up(kOutline[kTriangle], 2);
    Expect_At(session.Point("Touch_Pos"), at_drop, "no touch reached the level");
    EXPECT_TRUE(session.Log_Since(log).empty());

    session.Run_To(drop + 1.0);
    EXPECT_EQ(session.Int("Answer_Ready"), 1) << "the next shape drops in under the lock";
    EXPECT_EQ(session.Int("Live_Symbol"), kTriangle);
    EXPECT_TRUE(session.Bool("touch_paused"));
    session.Down_At(drop + 1.1, kMiddle);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    session.Up(kMiddle);

    // The lock ends after the touches of the frame at 1.2 s.
    session.Down_At(drop + 1.2, kMiddle, 1);
    EXPECT_EQ(session.Int("Drag_Symbol"), 0);
    EXPECT_FALSE(session.Bool("touch_paused"));
    Expect_At(session.Where("Triangle_Symbol"), kMiddle, "settled as the lock ends");
    // The first frame after it takes the shape.
    session.Down(kMiddle);
    EXPECT_EQ(session.Int("Drag_Symbol"), kTriangle);
    // The touch that went down locked never comes up in the level: had it,
    // it would have ended the drag.
    session.Up(kMiddle, 1);
    EXPECT_EQ(session.Int("Drag_Symbol"), kTriangle);
    session.Move(kOutline[kTriangle]);
    session.Up(kOutline[kTriangle]);
    EXPECT_EQ(session.Int("Score"), 20);
    EXPECT_EQ(session.Log_Since(log), (Strings{"x==>705.000000,y==>325.000000"}));
}

TEST_F(ShapeSorter, PerfectBadgeShowsUntilTheNextShapeDropsIn) {
    const double t = Start_With({kStar, kStar});
    const double drop = session.Drag_To(t, kOutline[kStar]);
    Value badge = session.Node("Result_Badge");
    EXPECT_TRUE(badge["visible"].boolean());
    EXPECT_EQ(badge["image"].string(), "Perfect.png");
    session.Run_To(drop + 1.0 - kFrame);
    EXPECT_TRUE(session.Node("Result_Badge")["visible"].boolean());
    session.Run_To(drop + 1.0);
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean());
}

}  // namespace
}  // namespace shape_sorter_test
