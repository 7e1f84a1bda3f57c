// The scenario script that anyone can run by hand, run through the game
// executable as a user would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "support/scenario_run.h"

namespace app_test {
namespace {

using test_support::Run_Executable;
using test_support::Script_Run;

// Runs the script through the executable and checks the five state dumps in order: the title, the
// new level select, the same screen once its cards are in place, the second card slid in, and the
// title again after Home.
TEST(ScenarioScript, TitleToLevelSelectAndHome) {
    const Script_Run run = Run_Executable("title_to_level_select.txt");
    ASSERT_EQ(run.status, 0);
    // An assertion, not an expectation, because the code below indexes dumps 0 to 4.
    ASSERT_EQ(run.dumps.size(), 5u);

    const Value& title = run.dumps[0];
    EXPECT_EQ(title["scene"].string(), "HelloWorld");
    expectAt(*findNode(title["nodes"], "Title_Sprite"), 312, 450);
    expectAt(*findNode(title["nodes"], "Play_Btn"), 512, 175);
    EXPECT_EQ(title["MUSIC"].number(), 1);
    ASSERT_GE(title["log"].size(), 1u);
    EXPECT_EQ(title["log"][0].string(), "main: game_app_init");
    ASSERT_EQ(title["sounds"].size(), 2u);
    EXPECT_EQ(title["sounds"][0]["file"].string(), "BG.mp3");

    const Value& select = run.dumps[1];
    EXPECT_EQ(select["scene"].string(), "Level_Screen");
    ASSERT_EQ(select["host"].size(), 1u);
    EXPECT_EQ(select["host"][0].string(), "LoadingChartboost");
    // The two sounds of the first dump are no longer listed, so this count covers the tap on Play
    // alone and not the whole run.
    ASSERT_EQ(select["sounds"].size(), 1u);
    EXPECT_EQ(select["sounds"][0]["file"].string(), "Button.mp3");

    const Value& ready = run.dumps[2];
    expectAt(*findNode(ready["nodes"], "Level_Card[1]"), 512, 400);
    expectAt(*findNode(ready["nodes"], "Home_Btn"), 512, 50);

    const Value& slid = run.dumps[3];
    // Card_Index counts from 0 while the node names count from 1, so index 1 goes with
    // Level_Card[2].
    EXPECT_EQ(slid["Card_Index"].number(), 1);
    const Value& second = *findNode(slid["nodes"], "Level_Card[2]");
    expectAt(second, 512, 400);
    EXPECT_EQ(second["opacity"].number(), 150);
    EXPECT_FALSE(slid["touch_paused"].boolean());

    EXPECT_EQ(run.dumps[4]["scene"].string(), "HelloWorld");
    EXPECT_EQ(run.dumps[4]["host"].size(), 0u);
}

}  // namespace
}  // namespace app_test
