// The title screen: its build, the time line of the title and the play
// button, and the way on to the level select.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app_fixture.h"

namespace app_test {
namespace {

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

TEST(TitleScreen, TitleFallsInFromPointFourToOnePointFourAndRocks) {
    App app;
    app.at(0.4);
    expectAt(app.node("Title_Sprite"), 312, 1218);
    // Half way through a back-ease in-out is half way along.
    app.at(0.9);
    expectAt(app.node("Title_Sprite"), 312, 834, 0.5f);
    EXPECT_NEAR(app.node("Title_Sprite")["rotation"].number(), 1, 1e-3);
    app.at(1.4);
    expectAt(app.node("Title_Sprite"), 312, 450);
    EXPECT_NEAR(app.node("Title_Sprite")["rotation"].number(), -1, 1e-3);
    // It rocks for ever and stays in place.
    app.at(10.9);
    expectAt(app.node("Title_Sprite"), 312, 450);
    EXPECT_NEAR(app.node("Title_Sprite")["rotation"].number(), 1, 1e-3);
}

TEST(TitleScreen, PlayButtonRisesFromOnePointTwoToTwoPointTwoAndBreathes) {
    App app;
    app.at(1.2);
    expectAt(app.node("Play_Btn"), 512, -593);
    expectScale(app.node("Play_Btn"), 1, 1);
    app.at(1.7);
    expectAt(app.node("Play_Btn"), 512, -209, 0.5f);
    app.at(2.2);
    expectAt(app.node("Play_Btn"), 512, 175);
    expectScale(app.node("Play_Btn"), 1.1f, 1.1f);
    app.at(3.2);
    expectScale(app.node("Play_Btn"), 1, 1);
    app.at(4.2);
    expectScale(app.node("Play_Btn"), 1.1f, 1.1f);
    expectAt(app.node("Play_Btn"), 512, 175);
}

TEST(TitleScreen, PlayLeadsToTheLevelSelectThroughAHalfSecondFade) {
    App app;
    app.at(2.3);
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
    app.at(3.2);  // resting at (1, 1), breathing out again
    const double tapped = app.tap(512, 175);
    // The pulse started later wins while both run: 1.1 at 0.2 s, 1.0 at 0.4 s.
    app.afterTap(tapped, 0.2);
    expectScale(app.outgoingNode("Play_Btn"), 1.1f, 1.1f);
    app.afterTap(tapped, 0.4);
    expectScale(app.outgoingNode("Play_Btn"), 1, 1);
}

TEST(TitleScreen, TapOutsideThePlayButtonOnlyKeepsThePointAndLogs) {
    App app;
    app.at(2.3);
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
    app.at(2.3);
    app::MUSIC = 0;
    app.tap(512, 175);
    app.at(3.5);
    EXPECT_TRUE(app.effects().empty());
    EXPECT_EQ(app.scene(), "Level_Screen");
}

TEST(TitleScreen, TwoFingersOnPlayEachBuildALevelSelect) {
    App app;
    app.at(2.3);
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
