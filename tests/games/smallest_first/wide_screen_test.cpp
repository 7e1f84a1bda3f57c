// Level 5 on screens that are not 4:3: the circles' boxes are fractions of
// the visible size, their bounds single-precision products truncated.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixture.h"

namespace smallest_first_test {
namespace {

// Where circle k of round 1 would be if the bounds were taken in double
// precision: the spots of a game that got the products wrong.
std::vector<engine::Vec2> Double_Precision_Spots(double W, double H) {
    const double box[5][4] = {
        {}, {0.30, 0.45, 0.50, 0.65}, {0.55, 0.70, 0.50, 0.65}, {0.30, 0.45, 0.25, 0.40}, {0.55, 0.70, 0.25, 0.40},
    };
    std::srand(1);
    std::vector<engine::Vec2> spots(5);
    for (int k = 1; k <= 4; ++k) {
        const int x_lo = static_cast<int>(box[k][0] * W), x_hi = static_cast<int>(box[k][1] * W);
        const int y_lo = static_cast<int>(box[k][2] * H), y_hi = static_cast<int>(box[k][3] * H);
        const int x = x_lo + std::rand() % (x_hi - x_lo);
        const int y = y_lo + std::rand() % (y_hi - y_lo);
        spots[static_cast<std::size_t>(k)] = {static_cast<float>(x), static_cast<float>(y)};
    }
    std::srand(1);
    return spots;
}

TEST(SmallestFirstScreens, BoundsAreSinglePrecisionProductsTruncated) {
    // 1330 units wide: 0.7f x 1330 is 931 in single precision, 930.99... in
    // double, so circles 2 and 4 draw x from 731 below 931, not below 930.
    const std::vector<engine::Vec2> wrong = Double_Precision_Spots(1330, 768);
    const std::vector<Round_Spots> spots = Fresh_Launch_Rounds(1, 1330, 768);
    ASSERT_NE(spots[0][2].x, wrong[2].x) << "the two readings part on this screen";
    Smallest_First_Session session(1330, 768);
    session.Open_Level(5);
    session.Start();
    session.Run_To(kRound_1);
    ASSERT_EQ(session.State()["Visible_Size"][0].number(), 1330);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const Circle c = session.Circle_At(k);
        EXPECT_EQ(c.x, spots[0][static_cast<std::size_t>(k)].x);
        EXPECT_EQ(c.y, spots[0][static_cast<std::size_t>(k)].y);
    }
}

TEST(SmallestFirstScreens, WideScreenCirclesAndNumbersTakeTheScreenScale) {
    // 1920 x 1080 shows 1366 x 768 units: Scale_X 1.334, Scale_Y 1.
    const std::vector<Round_Spots> spots = Fresh_Launch_Rounds(1, 1366, 768);
    Smallest_First_Session session(1920, 1080);
    session.Open_Level(5);
    session.Start();
    session.Numbers({3, 9, 12, 5});
    session.Run_To(kRound_1 + kNumbers_In);
    const float scale_x = static_cast<float>(session.State()["Scale_X"].number());
    ASSERT_GT(scale_x, 1.3f);
    const float x_from[5] = {0, 409, 751, 409, 751}, x_below[5] = {0, 614, 956, 614, 956};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const Circle c = session.Circle_At(k);
        EXPECT_EQ(c.x, spots[0][static_cast<std::size_t>(k)].x);
        EXPECT_GE(c.x, x_from[k]);
        EXPECT_LT(c.x, x_below[k]);
        EXPECT_NEAR(c.sx, scale_x, 1e-5);
        EXPECT_NEAR(c.sy, 1.0f, 1e-5);
    }
    const Value number = session.Node("Number_Sprite[9]");
    EXPECT_EQ(number["x"].number(), spots[0][2].x);
    EXPECT_NEAR(number["sx"].number(), scale_x, 1e-5);

    // Played on it like any other.
    const float x4 = spots[0][4].x;
    session.Tap_At(kRound_1 + 0.9, spots[0][1]);
    const double tap = kRound_1 + 1.05;
    session.Tap_At(tap, {x4 + 37 * scale_x - 1, spots[0][4].y});
    EXPECT_EQ(session.Circle_At(4).image, "L5_circle_green.png") << "its box is stretched with it";
    // Its pulse is 1.1 times the screen's scale on each axis, and it rests at that scale.
    Expect_Rows(session, Pulse_Of(4, {tap, Started_By::Touch}, {1366.0f / 1024, 1}));
}

TEST(SmallestFirstScreens, ScreenTooNarrowForAnyBoxStillPlays) {
    // 2 x 768 pixels show 2 x 768 units: every x range is empty.
    const std::vector<Round_Spots> spots = Fresh_Launch_Rounds(2, 1024, 768);
    Smallest_First_Session session(2, 768);
    session.Open_Level(5);
    session.Start();
    session.Run_To(kRound_1 + kNumbers_In);
    ASSERT_EQ(session.All_Circles().size(), 4u);
    const float x[5] = {0, 0, 1, 0, 1};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const Circle c = session.Circle_At(k);
        EXPECT_EQ(c.x, x[k]);
        EXPECT_EQ(c.y, spots[0][static_cast<std::size_t>(k)].y) << "y takes the same draws as on any screen";
    }
}

}  // namespace
}  // namespace smallest_first_test
