// Wider screens: the visible width follows the aspect ratio, every design x
// is spread by Scale_X and every picture stretched by it.

#include <gtest/gtest.h>

#include "app_fixture.h"

namespace app_test {
namespace {

// Lays out the title and the level select on several screen sizes and checks that x positions and
// x scales grow with the visible width while y keeps its design value. Each Screen pairs a size in
// pixels with the visible width expected from it, and the fixture applies the size before a test
// starts the app. The tests then multiply design values by scaleX, so one body serves every
// screen.
struct Screen {
    int width, height;
    float visibleWidth;
    // GoogleTest finds this by argument-dependent lookup and prints a parameter as, say, 800x480.
    friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }
};

class ScreenSize : public testing::TestWithParam<Screen> {
protected:
    // A visible width of 1280 gives 1.25, and 1366 gives 1.333984375.
    float scaleX() const { return GetParam().visibleWidth / 1024; }
    void SetUp() override { app.driver.screen(GetParam().width, GetParam().height); }
    App app;
};

TEST_P(ScreenSize, TitleFollowsTheScaleConvention) {
    const float sx = scaleX();
    // The button starts at 1.2 s and rises for 1.0 s, so at 2.2 s it is in place and at the 1.1
    // peak of its breathing.
    app.at(2.2);
    const Value state = app.state();
    EXPECT_EQ(state["Visible_Size"][0].number(), GetParam().visibleWidth);
    EXPECT_EQ(state["Visible_Size"][1].number(), 768);
    EXPECT_FLOAT_EQ(static_cast<float>(state["Scale_X"].number()), sx);
    EXPECT_EQ(state["Scale_Y"].number(), 1);
    const Value bg = app.node("Bg_Sprite");
    expectAt(bg, GetParam().visibleWidth / 2, 384);
    expectScale(bg, sx, 1);
    const Value title = app.node("Title_Sprite");
    expectAt(title, 312 * sx, 450);
    expectScale(title, sx, 1);
    expectAt(app.node("Play_Btn"), 512 * sx, 175);
    expectScale(app.node("Play_Btn"), 1.1f * sx, 1.1f);
    // The play button is hit where it is drawn.
    app.tap(512 * sx, 175);
    app.at(3);
    EXPECT_EQ(app.scene(), "Level_Screen");
}

TEST_P(ScreenSize, LevelSelectFollowsTheScaleConvention) {
    const float sx = scaleX();
    app.at(test_support::kTitle_Ready);
    const double built = app.tap(512 * sx, 175);
    app.at(built + test_support::kLevel_Select_Ready);
    ASSERT_EQ(app.scene(), "Level_Screen");
    const Value first = app.node("Level_Card[1]");
    expectAt(first, 512 * sx, 400);
    expectScale(first, 1.2f * sx, 1.2f);
    // One design width of 1024 to the right of the first card: 512 + 1024 = 1536.
    expectAt(app.node("Level_Card[2]"), 1536 * sx, 400);
    expectAt(app.node("Home_Btn"), 512 * sx, 50);
    expectAt(app.node("Next_Btn"), 924 * sx, 90);
    expectAt(app.node("Back_Btn"), 100 * sx, 90);
    expectScale(app.node("Next_Btn"), sx, 1);
    // The off-centre cards stay outside the visible area.
    const Value second = app.node("Level_Card[2]");
    // The left edge is the centre less half the scaled width, and it must lie beyond the right
    // border.
    EXPECT_GT(second["x"].number() - second["w"].number() * second["sx"].number() / 2, GetParam().visibleWidth);

    const double slid = app.tap(924 * sx, 90);
    app.at(slid + 1.0);
    // The slide moves both cards left by 1024 * sx; at 1.25 the first goes from 640 to -640 and
    // the second from 1920 to 640.
    expectAt(app.node("Level_Card[1]"), -512 * sx, 400);
    expectAt(app.node("Level_Card[2]"), 512 * sx, 400);
    EXPECT_EQ(app.state()["Card_Index"].number(), 1);
}

// The first and last screens share the 4:3 shape, so both expect scale 1 despite their different
// pixel counts.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSize,
                         testing::Values(Screen{1024, 768, 1024}, Screen{1920, 1080, 1366}, Screen{800, 480, 1280},
                                         Screen{2048, 1536, 1024}));

TEST(ScreenSizeExample, TitleEndsAt416Point2OnA1920By1080Screen) {
    App app;
    app.driver.screen(1920, 1080);
    app.at(1.4);
    const Value state = app.state();
    EXPECT_EQ(static_cast<float>(state["Scale_X"].number()), 1.333984375f);
    EXPECT_EQ(state["Visible_Size"][0].number(), 1366);
    // 312 * 1.333984375 is 416.203125, which the tolerance of 0.01 lets pass as 416.2.
    expectAt(app.node("Title_Sprite"), 416.2f, 450, 0.01f);
    expectScale(app.node("Title_Sprite"), 1.333984375f, 1);
}

}  // namespace
}  // namespace app_test
