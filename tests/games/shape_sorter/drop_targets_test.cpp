// Level 7's drop targets: the dots' boxes, not the shapes' or the outlines',
// decide whether a drop lands and on which outline; on a screen that is not
// 4:3 the whole board follows the scale.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"

namespace shape_sorter_test {
namespace {

constexpr double kTakeable = kInput_Open + kFrame;

// A drop of the live shape at `to`, and the outline it lands on (0: none).
struct Drop_Case {
    const char* what;
    int kind;
    engine::Vec2 to;
    int outline;
};

// Plays the cases as turns of one level: a landed drop ends its turn, a
// missed one leaves the shape to be taken again.
void Play_Drops(Shape_Sorter_Session& session, const std::vector<Drop_Case>& cases) {
    // A new kind is drawn after each landed drop only.
    std::vector<int> kinds{cases.front().kind};
    for (std::size_t i = 0; i + 1 < cases.size(); ++i) {
        if (cases[i].outline != 0) kinds.push_back(cases[i + 1].kind);
    }
    session.Draw_Kinds(kinds);
    session.Start();
    double t = kTakeable;
    int score = 0;
    std::size_t wrong = 0;
    for (const Drop_Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.Run_To(t - kFrame);
        ASSERT_EQ(session.Int("Live_Symbol"), c.kind) << "the case's shape is live";
        const double drop = session.Drag_To(t, session.Design(c.to));
        if (c.outline == c.kind) score += 10;
        if (c.outline != 0 && c.outline != c.kind) ++wrong;
        EXPECT_EQ(session.Int("Score"), score);
        EXPECT_EQ(session.Nodes_With("L8_Wrong.png").size(), wrong);
        if (c.outline == 0) {
            EXPECT_EQ(session.Int("Answer_Ready"), 1) << "missed";
            t = drop + 0.25;  // after the glide back
            continue;
        }
        const engine::Vec2 centre = session.Design(kOutline[c.outline]);
        EXPECT_NEAR(session.Where(Shape_Field(c.kind)).x, centre.x, 1e-3) << "snapped to outline " << c.outline;
        EXPECT_NEAR(session.Where(Shape_Field(c.kind)).y, centre.y, 1e-3) << "snapped to outline " << c.outline;
        t = drop + 1.2 + kFrame;
    }
}

// The dots are 70 x 70: their boxes meet while the drop ends within 70
// units of the outline's centre on both axes, edges included.
TEST(ShapeSorterDots, DropLandsWhileTheDotsBoxesMeet) {
    const engine::Vec2 c = kOutline[kCircle];
    Shape_Sorter_Session session;
    session.Open_Level(7);
    Play_Drops(session, {
                            {"70 right of the circle outline", kCircle, {c.x + 70, c.y}, kCircle},
                            {"71 right", kCircle, {c.x + 71, c.y}, 0},
                            {"70 below", kCircle, {c.x, c.y - 70}, kCircle},
                            {"at the corner, 70 and 70 off", kCircle, {c.x - 70, c.y + 70}, kCircle},
                            {"71 and 70 off", kStar, {c.x - 71, c.y + 70}, 0},
                            {"on the star outline's edge", kStar, {kOutline[kStar].x, kOutline[kStar].y + 70}, kStar},
                            {"74 right: in the triangle picture, off its dot", kTriangle, {779, 325}, 0},
                        });
}

// With a dot picture as big as a level card (560 x 380) one drag dot can
// meet two or three outline dots: the first of circle, star, triangle counts.
TEST(ShapeSorterDots, DropOverSeveralOutlineDotsCountsForTheFirstInOrder) {
    const auto big_dots = Resources_With("L7_dott_sprite.png", "L7_Select.png");
    Shape_Sorter_Session session(big_dots.path());
    session.Open_Level(7);
    ASSERT_EQ(session.Node("Drag_Dot[1]")["w"].number(), 560);
    Play_Drops(session, {
                            {"circle over all three", kCircle, {512, 300}, kCircle},
                            {"triangle over all three", kTriangle, {512, 300}, kCircle},
                            {"star over star and triangle", kStar, {512, 560}, kStar},
                            {"triangle over star and triangle", kTriangle, {512, 560}, kStar},
                            {"triangle over its own only", kTriangle, {900, 560}, kTriangle},
                            {"star over its own only", kStar, {100, 560}, kStar},
                            {"circle over none", kCircle, {512, 768}, 0},
                        });
}

TEST(ShapeSorterScreens, WideScreenBoardFollowsTheScale) {
    // 1920 x 1080 shows 1366 x 768 units: Scale_X 1.334, Scale_Y 1.
    Shape_Sorter_Session session(GAME_SOURCE_DIR "/resources", 1920, 1080);
    session.Open_Level(7);
    const Value state = session.State();
    const float scale_x = static_cast<float>(state["Scale_X"].number());
    ASSERT_GT(scale_x, 1.3f);
    for (const std::string name : {"Symbol_Desk[2]", "Desk_Dot[2]", "Drag_Dot[2]"}) {
        const Value node = session.Node(name);
        EXPECT_FLOAT_EQ(static_cast<float>(node["sx"].number()), scale_x) << name;
        EXPECT_FLOAT_EQ(static_cast<float>(node["sy"].number()), 1.0f) << name;
    }
    EXPECT_FLOAT_EQ(session.Where("Desk_Dot[3]").x, 705 * scale_x);
    EXPECT_FLOAT_EQ(session.Where("Drag_Dot[3]").x, 5000 * scale_x);

    Play_Drops(session, {
                            // The unscaled design point lies between the scaled outlines.
                            {"at the triangle's design point, unscaled", kTriangle, {705 / scale_x, 325}, 0},
                            {"on the triangle outline", kTriangle, kOutline[kTriangle], kTriangle},
                            {"on the star outline", kCircle, kOutline[kStar], kStar},
                        });
    const std::vector<Value> signs = session.Nodes_With("L8_Wrong.png");
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(signs[0]["sx"].number()), scale_x);
    const Value shape = session.Node("Circle_Symbol");
    EXPECT_FLOAT_EQ(static_cast<float>(shape["sx"].number()), scale_x);
}

}  // namespace
}  // namespace shape_sorter_test
