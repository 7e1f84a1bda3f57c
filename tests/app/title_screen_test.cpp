// The title screen: its build, the time line of the title and the play
// button, and the way on to the level select.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/globals.h"
#include "app_fixture.h"
#include "support/eases.h"
#include "support/timeline.h"

namespace app_test {
namespace {

using test_support::Back_In_Out;
using test_support::Between;

TEST(TitleScreen, BuildPlacesTheArtOutOfSight) {
    App app;
    const Value state = app.state();
    EXPECT_EQ(state["scene"].string(), "HelloWorld");
    EXPECT_EQ(state["Visible_Size"][0].number(), 1024);
    EXPECT_EQ(state["Visible_Size"][1].number(), 768);
    EXPECT_EQ(state["Scale_X"].number(), 1);
    EXPECT_EQ(state["Scale_Y"].number(), 1);

    const Value bg = app.node("Bg_Sprite");
    EXPECT_EQ(bg["image"].string(), "mainscreen_bg.png");
    expectAt(bg, 512, 384);
    EXPECT_EQ(bg["z"].number(), 0);
    const Value title = app.node("Title_Sprite");
    EXPECT_EQ(title["image"].string(), "mainscreen_title.png");
    expectAt(title, 312, 1218);
    EXPECT_EQ(title["z"].number(), 1);
    const Value play = app.node("Play_Btn");
    EXPECT_EQ(play["image"].string(), "mainscreen_play.png");
    expectAt(play, 512, -593);
    EXPECT_EQ(play["z"].number(), 5);
    EXPECT_FALSE(state["touch_paused"].boolean());
}

// The title's drop and rock start 0.4 s after launch, the play button's rise
// and breathing 1.2 s after it, each from its timer.
constexpr Action_Start kTitle_Starts{0.4, Started_By::Timer};
constexpr Action_Start kButton_Starts{1.2, Started_By::Timer};

double Title_At(double elapsed) { return kTitle_Starts.After(elapsed); }
double Button_At(double elapsed) { return kButton_Starts.After(elapsed); }

TEST(TitleScreen, TitleDropsUnderABackEaseInOutAndRocksForEver) {
    const std::vector<double> moments = {0.0, 0.25, 0.5, 0.75, 1.0, 10.5};
    std::vector<Row> rows = Move_Rows("Title_Sprite", Property::Y, kTitle_Starts, 1.0, 1218, 450, Back_In_Out, moments);
    for (const double e : moments) rows.push_back({"Title_Sprite", Property::X, Title_At(e), 312});
    // 0 to 1 degree in 0.5 s, then 2 degrees every 0.5 s, back and forth.
    const std::pair<double, double> rock[] = {
        {0.25, Between(0, 1, 0.5)}, {0.5, 1},  {0.6, Between(1, -1, 0.2)}, {0.75, 0},
        {1.0, -1},                  {1.25, 0}, {1.5, 1},                   {10.5, 1},
    };
    for (const auto& [e, degrees] : rock) rows.push_back({"Title_Sprite", Property::Rotation, Title_At(e), degrees});
    App app;
    app.expectRows(rows);
}

TEST(TitleScreen, PlayButtonRisesUnderABackEaseInOutAndBreathesForEver) {
    const std::vector<double> moments = {0.0, 0.25, 0.5, 0.75, 1.0, 3.0};
    std::vector<Row> rows = Move_Rows("Play_Btn", Property::Y, kButton_Starts, 1.0, -593, 175, Back_In_Out, moments);
    for (const double e : moments) rows.push_back({"Play_Btn", Property::X, Button_At(e), 512});
    // Up to 1.1 in 1.0 s and back in 1.0 s, for ever.
    const std::pair<double, double> breath[] = {
        {0, 1},   {0.5, Between(1, 1.1, 0.5)}, {1.0, 1.1}, {1.5, Between(1.1, 1, 0.5)},
        {2.0, 1}, {2.5, Between(1, 1.1, 0.5)}, {3.0, 1.1},
    };
    for (const auto& [e, scale] : breath) {
        for (const Property axis : kBoth_Axes) rows.push_back({"Play_Btn", axis, Button_At(e), scale});
    }
    App app;
    app.expectRows(rows);
}

TEST(TitleScreen, PlayLeadsToTheLevelSelectThroughAHalfSecondFade) {
    App app;
    app.at(test_support::kTitle_Ready);
    const double tapped = app.tap(512, 175);
    // Built at the tap: its host command is out before the fade starts.
    ASSERT_EQ(app.driver.host().commands().size(), 1u);
    EXPECT_EQ(app.driver.host().commands()[0], "LoadingChartboost");
    ASSERT_EQ(app.effects().size(), 1u);
    EXPECT_EQ(app.effects()[0], "Button.mp3");
    const auto& effect = app.driver.audio().calls().back();
    EXPECT_FALSE(effect.loop);
    EXPECT_EQ(effect.pitch, 1.0f);
    EXPECT_EQ(effect.pan, 0.0f);
    EXPECT_EQ(effect.gain, 1.0f);

    // The fade starts at once and lasts 0.5 s; the title runs on under it.
    EXPECT_EQ(app.scene(), "Level_Screen");
    EXPECT_EQ(app.outgoingName(), "HelloWorld");
    app.afterTap(tapped, 0.5 - kFrame);
    EXPECT_EQ(app.outgoingName(), "HelloWorld");
    app.afterTap(tapped, 0.5);
    EXPECT_EQ(app.outgoingName(), "");
    EXPECT_EQ(app.scene(), "Level_Screen");
    EXPECT_EQ(app.driver.host().commands().size(), 1u);
}

TEST(TitleScreen, PlayPulsesTheButtonWhileItBreathes) {
    App app;
    app.at(Button_At(2.0));  // resting at (1, 1), about to breathe out again
    const double tapped = app.tap(512, 175);
    // The pulse, started later, wins while both run: 1.1 at 0.2 s, 1.0 at 0.4 s.
    app.expectOutgoingRows(Pulse_Rows("Play_Btn", {tapped, Started_By::Touch}, {0.2, 1, 1.1, 1}));
}

TEST(TitleScreen, TapOutsideThePlayButtonOnlyKeepsThePointAndLogs) {
    App app;
    app.at(test_support::kTitle_Ready);
    app.tap(100, 700);
    const Value state = app.state();
    EXPECT_EQ(state["scene"].string(), "HelloWorld");
    EXPECT_NEAR(state["Touch_Pos"][0].number(), 100, 1e-3);
    EXPECT_NEAR(state["Touch_Pos"][1].number(), 700, 1e-3);
    EXPECT_TRUE(app.effects().empty());
    EXPECT_TRUE(app.driver.host().commands().empty());
    const auto lines = app.gameLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "x==>100.000000,y==>700.000000");
    app.at(5);
    EXPECT_EQ(app.scene(), "HelloWorld");
}

TEST(TitleScreen, MoveKeepsTheTouchPoint) {
    App app;
    app.at(0.5);
    app.driver.down({10, 20});
    app.driver.stepFrame();
    app.driver.move({30, 40});
    app.driver.stepFrame();
    const Value state = app.state();
    EXPECT_NEAR(state["Touch_Pos"][0].number(), 30, 1e-3);
    EXPECT_NEAR(state["Touch_Pos"][1].number(), 40, 1e-3);
    EXPECT_TRUE(app.gameLog().empty()) << "only a touch end logs";
}

TEST(TitleScreen, ButtonOutOfReachBeforeItRises) {
    App app;
    app.at(1.0);
    // Where the button will be: nothing there yet.
    app.tap(512, 175);
    app.at(3);
    EXPECT_EQ(app.scene(), "HelloWorld");
    EXPECT_TRUE(app.effects().empty());
}

TEST(TitleScreen, ButtonReactsDuringItsRiseWhereItsBoxIsNow) {
    App app;
    app.at(1.8);
    const float y = static_cast<float>(app.node("Play_Btn")["y"].number());
    ASSERT_GT(y, 0);
    ASSERT_LT(y, 175 - 30) << "still rising";
    // Above its current box (half of 110 high, breathing a little): missed.
    app.tap(512, y + 80);
    EXPECT_TRUE(app.driver.host().commands().empty());
    // The box is where the button stands when the touch arrives.
    app.tap(512, static_cast<float>(app.node("Play_Btn")["y"].number()));
    EXPECT_EQ(app.driver.host().commands().size(), 1u);
    app.at(3);
    EXPECT_EQ(app.scene(), "Level_Screen");
}

TEST(TitleScreen, WithMusicOffPlayIsSilentAndLeavesAsUsual) {
    App app;
    app.at(test_support::kTitle_Ready);
    app::MUSIC = 0;
    app.tap(512, 175);
    app.at(3.5);
    EXPECT_TRUE(app.effects().empty());
    EXPECT_EQ(app.scene(), "Level_Screen");
}

TEST(TitleScreen, TwoFingersOnPlayEachBuildALevelSelect) {
    App app;
    app.at(test_support::kTitle_Ready);
    app.driver.down({500, 175}, 0);
    app.driver.down({520, 175}, 1);
    app.driver.stepFrame();
    app.driver.up({500, 175}, 0);
    app.driver.up({520, 175}, 1);
    app.at(3.5);
    EXPECT_EQ(app.effects(), (std::vector<std::string>{"Button.mp3", "Button.mp3"}));
    EXPECT_EQ(app.driver.host().commands(), (std::vector<std::string>{"LoadingChartboost", "LoadingChartboost"}));
    EXPECT_EQ(app.scene(), "Level_Screen");
}

}  // namespace
}  // namespace app_test
