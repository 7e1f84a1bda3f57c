// Level 4 on screens that are not 4:3: the circles' spots are fractions of
// the visible size and their scale is absolute.

#include <gtest/gtest.h>

#include "session.h"

namespace circle_tap_test {
namespace {

TEST(CircleTapScreens, WideScreenSpotsAreFractionsOfTheVisibleSize) {
    // 1920 x 1080 shows 1366 x 768 units: Scale_X 1.334, Scale_Y 1.
    const std::vector<engine::Vec2> spots = Fresh_Launch_Spots(5, 1366, 768);
    Circle_Tap_Session session(1920, 1080);
    session.Open_Level(4);
    session.Start();
    session.Run_To(5);
    const Value state = session.State();
    ASSERT_EQ(state["Visible_Size"][0].number(), 1366);
    const std::vector<Circle> circles = session.Circles();
    ASSERT_EQ(circles.size(), 5u);
    for (std::size_t i = 0; i < circles.size(); ++i) {
        SCOPED_TRACE("circle " + std::to_string(i + 1));
        EXPECT_EQ(circles[i].x, spots[i].x);
        EXPECT_EQ(circles[i].y, spots[i].y);
        EXPECT_GE(circles[i].x, 409);  // int(0.3 x 1366)
        EXPECT_LE(circles[i].x, 955);  // int(0.7 x 1366) - 1
    }
}

TEST(CircleTapScreens, WideScreenCircleStaysRoundUntilAHitPulsesItToTheScreenScale) {
    const std::vector<engine::Vec2> spots = Fresh_Launch_Spots(6, 1366, 768);
    Circle_Tap_Session session(1920, 1080);
    session.Open_Level(4);
    session.Start();
    const float scale_x = static_cast<float>(session.State()["Scale_X"].number());
    ASSERT_GT(scale_x, 1.3f);

    session.Run_To(2.5);
    Circle circle = session.Latest();
    EXPECT_NEAR(circle.sx, 1.0f, 1e-4) << "absolute scale, not Scale_X";
    EXPECT_NEAR(circle.sy, 1.0f, 1e-4);

    // A hit in the shrinking half: the pulse outlasts the grow-and-shrink
    // and leaves the circle at (Scale_X, Scale_Y), faded out.
    session.Tap_At(2.7, spots[1]);
    ASSERT_EQ(session.State()["Score"].number(), 10);
    session.Run_To(2.7 + 0.5);
    circle = session.Circles().at(1);
    EXPECT_EQ(circle.image, "L4_circle_green.png");
    EXPECT_NEAR(circle.sx, scale_x, 1e-4);
    EXPECT_NEAR(circle.sy, 1.0f, 1e-4);
    EXPECT_EQ(circle.opacity, 0);
}

TEST(CircleTapScreens, ScreenTooNarrowForARangeStillPlays) {
    // 2 x 768 pixels show 2 x 768 units: the x range int(0.6)..int(1.4) is empty.
    const std::vector<engine::Vec2> spots = Fresh_Launch_Spots(3, 1024, 768);
    Circle_Tap_Session session(2, 768);
    session.Open_Level(4);
    session.Start();
    session.Run_To(3);
    const std::vector<Circle> circles = session.Circles();
    ASSERT_EQ(circles.size(), 3u);
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_EQ(circles[i].x, 0);
        EXPECT_EQ(circles[i].y, spots[i].y) << "y takes the same draws as on any screen";
    }
}

}  // namespace
}  // namespace circle_tap_test
