// The settings drawer: its toggle, the music switch, home and restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/store.h"
#include "node_view.h"
#include "support/level_session.h"
#include "test_game.h"

namespace level_frame_tests {
namespace {

using test_support::Field_Probe;
using test_support::Level_Session;

using engine::driver::AudioCall;

// The order matters: the open positions are listed in the same order, and index 3 must stay the
// pause item.
const char* const kItems[] = {"Drawer_Home_Btn", "Drawer_Music_Btn", "Drawer_Restart_Btn", "Drawer_Pause_Btn"};

// What the audio calls since a mark were, as "call file/volume" lines.
std::vector<std::string> calls(const std::vector<AudioCall>& audio) {
    // A call with neither file nor volume gives just its name, such as "pause_music".
    // std::to_string writes six decimals, so a volume of 5 reads "effects_volume 5.000000".
    std::vector<std::string> lines;
    for (const AudioCall& call : audio) {
        std::string line = call.call;
        if (call.hasFile()) line += " " + call.file;
        if (call.hasVolume()) line += " " + std::to_string(call.volume);
        lines.push_back(line);
    }
    return lines;
}

class Drawer : public testing::Test {
protected:
    void Enter(int level) {
        // Stored before the level is opened, so that each level from 2 to 8 can be entered; level
        // 1 needs no key.
        for (int n = 2; n <= 8; ++n) session.driver().storeValue(app::unlockKey(n), 1);
        session.Open_Level(level);
    }
    // Looks the name up in the level running now, so after a restart the same name gives the new
    // level's node.
    const engine::Node& node(const std::string& name) const { return *session.probe().node(name); }
    void Click(const std::string& name) {
        session.Tap_Node(node(name));
        session.step();
    }
    void Toggle() {
        // The wait lets the slide finish, so positions can be compared and the items clicked
        // straight afterwards.
        Click("Setting_Btn");
        session.wait(0.5);
    }

    Level_Session session;
};

TEST_F(Drawer, TheSettingsButtonOpensAndClosesIt) {
    Enter(4);
    std::size_t lines = session.Log_Mark();
    std::size_t sounds = session.Audio_Mark();
    Toggle();
    EXPECT_EQ(session.Log_Since(lines), std::vector<std::string>{"tag=1"});
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Button.mp3"});
    EXPECT_FALSE(session.probe().boolean("Setting_Closed"));
    const float openY[] = {100, 0, -100, -200};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(node(kItems[i]).position(), (engine::Vec2{-450, openY[i]})) << kItems[i];
        // Play has not begun, so the pause item stays disabled.
        EXPECT_EQ(isEnabled(node(kItems[i])), i != 3) << kItems[i];
    }
    EXPECT_TRUE(isEnabled(node("Setting_Btn")));

    lines = session.Log_Mark();
    sounds = session.Audio_Mark();
    // A plain click without the wait, because the items must be disabled as soon as the drawer
    // begins to close, not when the slide is over.
    Click("Setting_Btn");
    for (const char* item : kItems) EXPECT_FALSE(isEnabled(node(item))) << item;
    session.wait(0.5);
    EXPECT_EQ(session.Log_Since(lines), std::vector<std::string>{"tag=0"});
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Button.mp3"});
    EXPECT_TRUE(session.probe().boolean("Setting_Closed"));
    // Closed, the items lie on one spot at y 200, from where they spread to 100, 0, -100 and -200.
    for (const char* item : kItems) EXPECT_EQ(node(item).position(), (engine::Vec2{-450, 200})) << item;
}

TEST_F(Drawer, ThePauseItemIsUsableOnlyWhenOpenedAfterPlayHasBegun) {
    Enter(4);
    session.Tap_Start();
    session.wait(0.5);
    Toggle();
    EXPECT_FALSE(isEnabled(node("Drawer_Pause_Btn")));
    session.wait(1.0);
    ASSERT_EQ(session.probe().integer("Game_Started"), 1);
    // The item's state is set when the drawer opens, so the start of play doesn't change a drawer
    // that is already open. It takes a close and a new opening, the two toggles below.
    EXPECT_FALSE(isEnabled(node("Drawer_Pause_Btn"))) << "opened before play began";
    Toggle();
    Toggle();
    EXPECT_TRUE(isEnabled(node("Drawer_Pause_Btn")));
}

TEST_F(Drawer, Level3WritesNoToggleLine) {
    Enter(3);
    const std::size_t lines = session.Log_Mark();
    Toggle();
    Toggle();
    EXPECT_TRUE(session.Log_Since(lines).empty());
}

TEST_F(Drawer, TheMusicSwitchTurnsSoundOffAndOnAndNewLevelsFollowIt) {
    Enter(4);
    Toggle();
    std::size_t sounds = session.Audio_Mark();
    Click("Drawer_Music_Btn");
    // Switching off clicks first.
    EXPECT_EQ(calls(session.Audio_Since(sounds)),
              (std::vector<std::string>{"effect Popup_Button.mp3", "pause_music", "effects_volume 0.000000"}));
    EXPECT_EQ(app::MUSIC, 0);
    // The reference stays with this level's button, so the later checks on it see the pictures
    // change with each click.
    const auto& music = dynamic_cast<const engine::MenuItem&>(node("Drawer_Music_Btn"));
    EXPECT_EQ(music.normalImage(), "music_off.png");
    EXPECT_EQ(music.pressedImage(), "music_on.png");

    // While off, clicks are silent.
    sounds = session.Audio_Mark();
    // Two toggles close and reopen the drawer, which leaves the music item in place for the next
    // click.
    Toggle();
    Toggle();
    EXPECT_TRUE(session.Audio_Since(sounds).empty());

    // Switching on is silent; effects come back at full volume.
    Click("Drawer_Music_Btn");
    EXPECT_EQ(calls(session.Audio_Since(sounds)),
              (std::vector<std::string>{"resume_music", "effects_volume 5.000000"}));
    EXPECT_EQ(app::MUSIC, 1);
    EXPECT_EQ(music.normalImage(), "music_on.png");

    // Off again, then a new level: built with the music paused and effects silent.
    Click("Drawer_Music_Btn");
    sounds = session.Audio_Mark();
    Click("Drawer_Restart_Btn");
    session.wait(0.6);
    // The click is silent with the music off, so both calls come from building the new level,
    // which takes the setting from the global and not from the old level.
    EXPECT_EQ(calls(session.Audio_Since(sounds)), (std::vector<std::string>{"pause_music", "effects_volume 0.000000"}));
    EXPECT_EQ(dynamic_cast<const engine::MenuItem&>(node("Drawer_Music_Btn")).normalImage(), "music_off.png");
    EXPECT_EQ(app::MUSIC, 0);
}

TEST_F(Drawer, ALevelBuiltWithMusicOnResumesItAndSetsFullEffects) {
    Enter(4);
    Toggle();
    const std::size_t sounds = session.Audio_Mark();
    Click("Drawer_Restart_Btn");
    // Checked with no wait for the fade: the click's sound comes first, and the new level is built
    // within the click.
    EXPECT_EQ(calls(session.Audio_Since(sounds)),
              (std::vector<std::string>{"effect Popup_Button.mp3", "resume_music", "effects_volume 5.000000"}));
}

TEST_F(Drawer, HomeFadesToANewLevelSelect) {
    Enter(6);
    Toggle();
    const std::size_t sounds = session.Audio_Mark();
    const std::size_t hosts = session.driver().host().commands().size();
    Click("Drawer_Home_Btn");
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Popup_Button.mp3"});
    // The level select is built at the click: its command goes at once.
    EXPECT_EQ(session.driver().host().commands().size(), hosts + 1);
    EXPECT_EQ(session.driver().host().commands().back(), "LoadingChartboost");
    // The fade starts in the frame of the click and ends in its 30th frame.
    ASSERT_TRUE(engine::Director::get().isFading());
    // Starts at 1 because the click's own last step was the first frame of the fade. The limit of
    // 60 ends the loop if the fade never does.
    int fadeFrames = 1;
    while (engine::Director::get().isFading() && fadeFrames < 60) {
        session.step();
        ++fadeFrames;
    }
    EXPECT_EQ(fadeFrames, 30);
    EXPECT_EQ(session.Scene(), "Level_Screen");
    EXPECT_EQ(session.probe().integer("Card_Index"), 0);
}

TEST_F(Drawer, RestartRunsAFreshLevelWhileTheOldOneRunsOnUntilTheFadeEnds) {
    Enter(4);
    session.Tap_Start();
    const auto start = session.driver().frames();
    session.wait(1.6);
    Toggle();
    // Sharing ownership keeps the old level alive after the fade has discarded it, so its fields
    // can still be read.
    const auto old = std::dynamic_pointer_cast<engine::Layer>(session.layer().shared_from_this());
    // The click ends 10 frames before the clock's third tick; the fade
    // starts in the frame after it.
    while (session.driver().frames() < start + 168) session.step();
    // The click takes two frames and ends at frame 170; the third tick is due at 180.
    Click("Drawer_Restart_Btn");
    ASSERT_NE(&session.layer(), old.get());
    EXPECT_EQ(session.Scene(), "Level_Screen_4");

    // Now at frame 190, after the tick at 180 and still within the fade, so the old level has
    // counted down to 57.
    session.wait(20.0 / 60);
    EXPECT_TRUE(old->isRunning());
    EXPECT_EQ(Field_Probe(*old).integer("Time_Left"), 57);
    session.wait(1.0);
    EXPECT_FALSE(old->isRunning()) << "discarded at the end of the fade";
    // Another second would have brought a tick at frame 240; the value stays at 57, so the
    // discarded level's clock has stopped.
    EXPECT_EQ(Field_Probe(*old).integer("Time_Left"), 57);

    const Field_Probe fresh = session.probe();
    EXPECT_EQ(fresh.integer("Time_Left"), 60);
    EXPECT_EQ(fresh.integer("Play_State"), 10);
    EXPECT_EQ(fresh.integer("Game_Started"), 0);
    EXPECT_FALSE(fresh.boolean("Start_Done"));
    EXPECT_FLOAT_EQ(fresh.node("Popup_Panel")->scaleY(), 1);
    EXPECT_EQ(fresh.node("Start_Btn")->opacity(), 255);
}

// Home or restart clicked in the last second: the old level runs on through
// the fade, reaches 00:00 and sounds its end, but is discarded before its
// results, so it unlocks nothing.
struct Leave_Case {
    // Also serves as the test's name, so it may hold only letters, digits and underscores.
    const char* item;
    const char* scene;
};

class Leave_In_The_Last_Second : public testing::TestWithParam<Leave_Case> {
protected:
    const engine::Node& node(const std::string& name) const { return *session.probe().node(name); }

    // Level 4 is the highest one unlocked, so an unlock of level 5 would show as a change.
    Level_Session session{{.unlocked = 4}};
};

TEST_P(Leave_In_The_Last_Second, LetsTheOldLevelEndDuringTheFadeButUnlocksNothing) {
    const Leave_Case c = GetParam();
    session.Open_Level(4);
    const auto& store = dynamic_cast<engine::MemoryStore&>(session.driver().store());
    // The contents and the flush count are both kept, so a write that stores the same values again
    // is noticed too if it is flushed.
    const auto stored = store.all();
    const int flushes = store.flushCount();
    session.Start();
    session.Tap_At(58.0, session.Design(62, 584));
    const auto old = std::dynamic_pointer_cast<engine::Layer>(session.layer().shared_from_this());

    // The click ends at 59.6 s; the fade's 30 frames reach past the last
    // tick at 60.0 s.
    const double clickEnds = 59.6;
    // The press comes in frame 3575 and the release in frame 3576, which is 59.6 s. Time up at
    // frame 3601 therefore falls inside the fade's 30 frames.
    session.Run_To(clickEnds - 2 * test_support::kFrame);
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(clickEnds - test_support::kFrame, Level_Session::Middle_Of(node(c.item)));
    ASSERT_EQ(session.Scene(), c.scene);
    ASSERT_NE(&session.layer(), old.get());

    session.Run_To(clickEnds + 0.5);
    EXPECT_FALSE(old->isRunning()) << "discarded at the end of the fade";
    EXPECT_EQ(Field_Probe(*old).integer("Time_Left"), 0);
    EXPECT_EQ(Field_Probe(*old).integer("Play_State"), 20) << "time up ran during the fade";
    // The end sound of the old level is heard although the new scene is already the running one.
    EXPECT_EQ(session.Effects_Since(sounds), (std::vector<std::string>{"Popup_Button.mp3", "Complete.mp3"}));

    // Well past the moment its results would have come.
    session.Run_To(60.0 + 4.0);
    EXPECT_EQ(app::LEVEL_UNLOCK_5, 0);
    EXPECT_EQ(store.all(), stored);
    EXPECT_EQ(store.flushCount(), flushes);
}

INSTANTIATE_TEST_SUITE_P(HomeAndRestart, Leave_In_The_Last_Second,
                         testing::Values(Leave_Case{"Drawer_Home_Btn", "Level_Screen"},
                                         Leave_Case{"Drawer_Restart_Btn", "Level_Screen_4"}),
                         [](const testing::TestParamInfo<Leave_Case>& leave) { return std::string(leave.param.item); });

}  // namespace
}  // namespace level_frame_tests
