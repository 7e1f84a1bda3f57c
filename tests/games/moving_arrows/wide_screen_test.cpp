// Level 3 on screens that are not 4:3: the grid and the swipe area are
// fractions of the visible size, and the swipe threshold follows the
// visible width on both axes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"

namespace moving_arrows_test {
namespace {

// Touch-down time in seconds after the start tap, later than the wave's glide, which is over at
// 1.5 s.
constexpr double kSwipe = 1.6;

TEST(MovingArrowsScreens, WideScreenGridIsFractionsOfTheVisibleSizeTruncated) {
    // 1920 x 1080 shows 1366 x 768 units: x 409.8, 683, 956.2 become 409, 683, 956.
    Moving_Arrows_Session session(1920, 1080);
    session.Open_Level(3);
    // Queued before the start tap, so the values are waiting when the first wave draws its face
    // and travel.
    session.Draw(Draws_For(Down, Right));
    session.Start();
    session.Run_To(0.5);
    const Value state = session.State();
    ASSERT_EQ(state["Visible_Size"][0].number(), 1366);
    // Read from the dump and narrowed to float like `Arrow::sx`, so the exact comparison below
    // holds.
    const float scale_x = static_cast<float>(state["Scale_X"].number());
    const std::vector<Arrow> wave = Arrows_In(state);
    ASSERT_EQ(wave.size(), 3u);
    const float ys[] = {192, 345, 499};
    for (int k = 0; k < 3; ++k) {
        // An arrow travelling right starts in the left column, so the three share x 409 and differ
        // only in y.
        EXPECT_EQ(wave[k].x, 409);
        EXPECT_EQ(wave[k].y, ys[k]);
        EXPECT_EQ(wave[k].sx, scale_x) << "stretched with the screen";
        EXPECT_EQ(wave[k].sy, 1);
    }
    // One frame before the glide ends, 59 of its 60 steps are done: 409 + 547 * 59 / 60 is about
    // 946.88. The interpolated value needs a tolerance, while the truncated grid points are
    // compared exactly.
    session.Run_To(1.5 - 1.0 / 60);
    EXPECT_NEAR(session.Arrows().at(0).x, 409 + (956 - 409) * 59.0 / 60, 1e-3);
}

// A swipe from the middle of the visible area by `travel`.
struct Threshold_Case {
    const char* what;
    int width, height;  // the screen in pixels
    engine::Vec2 travel;
    // Whether the move alone, with the finger still down, already counts as an answer.
    bool judged;
};

TEST(MovingArrowsScreens, ThresholdIsOneTwentiethOfTheVisibleWidthOnBothAxes) {
    // The limits are 1024 / 20 = 51.2, 1280 / 20 = 64, 1366 / 20 = 68.3 and 768 / 20 = 38.4.
    // Travel must exceed the limit, so exactly 64 is not judged in any direction; 1280 is the
    // width that can show this, as its twentieth is a whole number.
    const Threshold_Case cases[] = {
        {"1024 wide: 51 across", 1024, 768, {-51, 0}, false},
        {"1024 wide: 52 across", 1024, 768, {-52, 0}, true},
        {"1024 wide: 51 up", 1024, 768, {0, 51}, false},
        {"1024 wide: 52 down", 1024, 768, {0, -52}, true},
        {"1024 wide: 45 up passes a twentieth of the height, not of the width", 1024, 768, {0, 45}, false},
        {"1280 wide: exactly 64 right", 1280, 768, {64, 0}, false},
        {"1280 wide: exactly 64 left", 1280, 768, {-64, 0}, false},
        {"1280 wide: exactly 64 up", 1280, 768, {0, 64}, false},
        {"1280 wide: exactly 64 down", 1280, 768, {0, -64}, false},
        {"1280 wide: 64.5 across", 1280, 768, {-64.5f, 0}, true},
        {"1280 wide: 64.5 down", 1280, 768, {0, -64.5f}, true},
        {"1280 wide: 60 up", 1280, 768, {0, 60}, false},
        {"1366 wide: 68 across", 1920, 1080, {68, 0}, false},
        {"1366 wide: 69 across", 1920, 1080, {69, 0}, true},
        {"1366 wide: 68 down", 1920, 1080, {0, -68}, false},
        {"768 wide: 39 up", 1024, 1024, {0, 39}, true},
        {"768 wide: 38 across", 1024, 1024, {38, 0}, false},
    };
    for (const Threshold_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case, since a judged swipe uses up the answer.
        Moving_Arrows_Session session(c.width, c.height);
        session.Open_Level(3);
        session.Draw(Draws_For(Up, Up));
        session.Start();
        const float width = static_cast<float>(session.State()["Visible_Size"][0].number());
        const engine::Vec2 from{width / 2, 384};
        // Marked after the start tap, so the count below covers the swipe's own lines only.
        const std::size_t log = session.Log_Mark();
        session.Down_At(kSwipe, from);
        session.Move_At(kSwipe + 1.0 / 60, {from.x + c.travel.x, from.y + c.travel.y});
        // A judged move logs one line, ends the swipe and closes answering. A short one logs
        // nothing and leaves both open, as no touch-up is sent.
        EXPECT_EQ(session.Log_Since(log).size(), c.judged ? 1u : 0u);
        EXPECT_EQ(session.Bool("Swipe_Active"), !c.judged);
        EXPECT_EQ(session.Int("Answer_Ready"), c.judged ? 0 : 1);
    }
}

struct Area_Case {
    const char* what;
    int width, height;
    engine::Vec2 down;
    bool starts;
};

TEST(MovingArrowsScreens, SwipeAreaFollowsTheVisibleWidth) {
    // The sides are a quarter and four fifths of the width: 256 to 819.2 at 1024, 341.5 to 1092.8
    // at 1366. The same x of 300 or 1000 therefore changes sides between the two screens.
    const Area_Case cases[] = {
        {"1024 wide: 300 is past a quarter", 1024, 768, {300, 384}, true},
        {"1366 wide: 300 is short of a quarter (341.5)", 1920, 1080, {300, 384}, false},
        {"1024 wide: 1000 is beyond four fifths", 1024, 768, {1000, 384}, false},
        {"1366 wide: 1000 is inside four fifths (1092.8)", 1920, 1080, {1000, 384}, true},
        {"1366 wide: the height bounds stay", 1920, 1080, {683, 70}, false},
    };
    for (const Area_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Moving_Arrows_Session session(c.width, c.height);
        session.Open_Level(3);
        session.Draw(Draws_For(Up, Left));
        session.Start();
        // No move follows: the touch-down point by itself decides whether a swipe begins.
        session.Down_At(kSwipe, c.down);
        EXPECT_EQ(session.Bool("Swipe_Active"), c.starts);
    }
}

}  // namespace
}  // namespace moving_arrows_test
