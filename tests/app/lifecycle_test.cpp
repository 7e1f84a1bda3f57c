// Going to the background and coming back: the frame loop and, only while
// MUSIC is 1, the music and the effects.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app_fixture.h"
#include "engine/core/director.h"

namespace app_test {
namespace {

// Sends the app to the background and back, then checks the frame loop, the recorded audio calls
// and the title's position. Two tests note how many audio calls exist before the switch and
// compare only the names after that mark, so the sounds of the launch stay out of the lists. MUSIC
// is a global that outlives an App, so a test that clears it relies on the next launch to set it
// to 1 again.
std::vector<std::string> callsAfter(const App& app, std::size_t first) {
    std::vector<std::string> out;
    const auto& calls = app.driver.audio().calls();
    for (std::size_t i = first; i < calls.size(); ++i) out.push_back(calls[i].call);
    return out;
}

TEST(Lifecycle, WithMusicOnBackgroundPausesMusicThenEffectsAndForegroundResumes) {
    App app;
    app.at(1);
    const std::size_t launched = app.driver.audio().calls().size();
    app.driver.background();
    EXPECT_FALSE(engine::Director::get().isFrameLoopRunning());
    EXPECT_EQ(callsAfter(app, launched), (std::vector<std::string>{"pause_music", "pause_all"}));
    app.driver.foreground();
    EXPECT_TRUE(engine::Director::get().isFrameLoopRunning());
    // The mark has not moved, so the pause pair is listed again ahead of the resume pair.
    EXPECT_EQ(callsAfter(app, launched),
              (std::vector<std::string>{"pause_music", "pause_all", "resume_music", "resume_all"}));
}

TEST(Lifecycle, WithMusicOffTheAudioIsLeftAlone) {
    App app;
    app.at(1);
    // Cleared only after the app is running, because a launch sets MUSIC back to 1.
    app::MUSIC = 0;
    const std::size_t before = app.driver.audio().calls().size();
    app.driver.background();
    EXPECT_FALSE(engine::Director::get().isFrameLoopRunning());
    app.driver.foreground();
    EXPECT_TRUE(engine::Director::get().isFrameLoopRunning());
    EXPECT_TRUE(callsAfter(app, before).empty());
}

TEST(Lifecycle, NothingMovesWhileInTheBackground) {
    App app;
    // The title drops from 0.4 s to 1.4 s, so at 0.9 s it is in mid-fall and a frame run in the
    // background would change its y.
    app.at(0.9);
    const Value before = app.node("Title_Sprite");
    app.driver.background();
    app.driver.wait(5);
    const Value during = app.node("Title_Sprite");
    EXPECT_EQ(during["y"].number(), before["y"].number());
    EXPECT_EQ(during["rotation"].number(), before["rotation"].number());
    EXPECT_TRUE(app.driver.host().commands().empty());
    app.driver.foreground();
    // The title falls on from where it stopped: half a second more puts it in place.
    app.driver.wait(0.5);
    expectAt(app.node("Title_Sprite"), 312, 450);
}

TEST(Lifecycle, MusicOffInOneRunIsOnAgainAtTheNextLaunch) {
    {
        // The block destroys the first App before the second is built, so what carries over is
        // global state such as MUSIC.
        App first;
        first.at(1);
        app::MUSIC = 0;
        first.driver.background();
        first.driver.foreground();
    }
    App second;
    ASSERT_TRUE(second.driver.launch());
    EXPECT_EQ(app::MUSIC, 1);
    ASSERT_FALSE(second.driver.audio().calls().empty());
    EXPECT_EQ(second.driver.audio().calls().front().call, "music");
    second.driver.background();
    // With MUSIC at 0 the background adds no call, so a final pause_all shows that the music is on
    // again.
    EXPECT_EQ(second.driver.audio().calls().back().call, "pause_all");
}

}  // namespace
}  // namespace app_test
