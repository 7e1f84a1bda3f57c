// Start hook and launch: the surface request, the view, the frame interval,
// the design space, the flags from the store, the music and the first scene.

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/globals.h"
#include "app_fixture.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/view.h"

namespace app_test {
namespace {

TEST(Launch, StartHookLogsItsNameUnderMainAndMakesTheApplication) {
    App app;
    ASSERT_TRUE(app.driver.launch());
    ASSERT_FALSE(app.driver.log().empty());
    EXPECT_EQ(app.driver.log().front().tag, "main");
    EXPECT_EQ(app.driver.log().front().text, "game_app_init");
    EXPECT_NE(dynamic_cast<app::GameApp*>(app.driver.app()), nullptr);
    int startLines = 0;
    // Each comparison adds 0 or 1, so the sum counts the lines under the tag.
    for (const auto& entry : app.driver.log()) startLines += entry.tag == "main";
    EXPECT_EQ(startLines, 1);
}

TEST(Launch, SurfaceAttributesAre8888WithDepth24AndStencil8) {
    // Sets every attribute to a value the launch must replace, so the numbers below cannot be left
    // over from an earlier test.
    engine::View::setSurfaceAttributes({.red = 1, .green = 1, .blue = 1, .alpha = 1, .depth = 1, .stencil = 1});
    App app;
    ASSERT_TRUE(app.driver.launch());
    const engine::SurfaceAttributes a = engine::View::surfaceAttributes();
    EXPECT_EQ(a.red, 8);
    EXPECT_EQ(a.green, 8);
    EXPECT_EQ(a.blue, 8);
    EXPECT_EQ(a.alpha, 8);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
}

TEST(Launch, SetsUpTheDirectorAndRunsTheTitle) {
    App app;
    // Turned on first, so that finding it off shows that the launch did it.
    engine::Director::get().setShowStats(true);
    ASSERT_TRUE(app.driver.launch());
    const engine::Director& director = engine::Director::get();
    EXPECT_FALSE(director.showStats());
    // An exact comparison, which works because both sides are floats. The double 1.0 / 60 would
    // not equal the stored interval.
    EXPECT_EQ(director.frameInterval(), 0.016666668f);
    EXPECT_EQ(director.view()->designResolution(), (engine::Size{1024, 768}));
    EXPECT_EQ(director.visibleSize(), (engine::Size{1024, 768}));
    EXPECT_EQ(app.scene(), "HelloWorld");
    // The platform's view is kept: launch makes one only when there is none.
    EXPECT_EQ(director.view()->name(), "headless");
}

TEST(Launch, MakesTheViewMyGameWhenTheEngineHasNone) {
    App app;
    // The hook and `onLaunch` are called by hand instead of through `driver.launch()`, so no
    // platform view is in place and the launch has to make its own.
    game_app_init(nullptr);
    ASSERT_EQ(engine::Director::get().view(), nullptr);
    EXPECT_TRUE(engine::Application::instance()->onLaunch());
    ASSERT_NE(engine::Director::get().view(), nullptr);
    EXPECT_EQ(engine::Director::get().view()->name(), "My Game");
    ASSERT_NE(engine::Director::get().runningScene(), nullptr);
    EXPECT_EQ(engine::Director::get().runningScene()->layer()->className(), "HelloWorld");
}

TEST(Launch, StartsTheLoopedMusicThenItsVolumeAndNothingElse) {
    App app;
    ASSERT_TRUE(app.driver.launch());
    const auto& calls = app.driver.audio().calls();
    // The exact count is what proves that nothing else was played; it also guards the indexing
    // below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].call, "music");
    EXPECT_EQ(calls[0].file, "BG.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].call, "music_volume");
    EXPECT_FLOAT_EQ(calls[1].volume, 0.123f);
}

TEST(Launch, PlaysNoMusicWhileMusicIsOff) {
    App app;
    game_app_init(nullptr);
    // The order matters: the flag is cleared after the start hook and just before `onLaunch`.
    // `driver.launch()` would not do here, because it starts with music on again.
    app::MUSIC = 0;
    engine::Application::instance()->onLaunch();
    EXPECT_TRUE(app.driver.audio().calls().empty());
    // The flag is global to the process and outlives this App, so it is put back for the next
    // test.
    app::MUSIC = 1;
}

// Each launch starts like a fresh process: music on, flags from the store only.
TEST(Launch, EveryLaunchStartsWithMusicOnAndTheFlagsOfTheStore) {
    // Leaves the globals as a played session might, before the App exists. Any flag that survived
    // the launch would show up as 1 below.
    app::MUSIC = 0;
    for (int level = 2; level <= 8; ++level) app::unlockFlag(level) = 1;
    App app;
    // With this single key stored, flag 4 must read 1 and the other six 0.
    app.driver.storeValue("LEVEL_UNLOCK_4_KEY", 1);
    ASSERT_TRUE(app.driver.launch());
    const Value state = app.state();
    EXPECT_EQ(state["MUSIC"].number(), 1);
    for (int level = 2; level <= 8; ++level) {
        const std::string flag = "LEVEL_UNLOCK_" + std::to_string(level);
        EXPECT_TRUE(state[flag].isInteger()) << flag;
        EXPECT_EQ(state[flag].number(), level == 4 ? 1 : 0) << flag;
    }
    ASSERT_FALSE(app.driver.audio().calls().empty());
    EXPECT_EQ(app.driver.audio().calls().front().file, "BG.mp3");
}

TEST(Launch, LoadsEachFlagFromItsOwnKey) {
    App app;
    for (int level = 2; level <= 8; ++level) {
        // Every level gets a value of its own, 20 for level 2 up to 80 for level 8, so a flag read
        // from a neighbour's key is noticed.
        app.driver.storeValue("LEVEL_UNLOCK_" + std::to_string(level) + "_KEY", level * 10);
    }
    ASSERT_TRUE(app.driver.launch());
    for (int level = 2; level <= 8; ++level) {
        EXPECT_EQ(app::unlockFlag(level), level * 10) << level;
        EXPECT_STREQ(app::unlockKey(level), ("LEVEL_UNLOCK_" + std::to_string(level) + "_KEY").c_str());
    }
    // Launch reads the store and writes nothing into it.
    EXPECT_EQ(app.driver.store().all().size(), 7u);
}

TEST(Launch, GlobalsAreNamedInTheDump) {
    App app;
    const Value state = app.state();
    for (const char* name : {"MUSIC", "LEVEL_UNLOCK_2", "LEVEL_UNLOCK_3", "LEVEL_UNLOCK_4", "LEVEL_UNLOCK_5",
                             "LEVEL_UNLOCK_6", "LEVEL_UNLOCK_7", "LEVEL_UNLOCK_8"}) {
        // Checks that the names are present, whatever their values; tests elsewhere look values up
        // by these names.
        EXPECT_TRUE(state.has(name)) << name;
    }
}

}  // namespace
}  // namespace app_test
