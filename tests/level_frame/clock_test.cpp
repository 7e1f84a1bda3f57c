// The 60-second clock, its hurry blink, time up, and pause and resume.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/core/format.h"
#include "node_view.h"
#include "support/level_session.h"
#include "test_game.h"

namespace level_frame_tests {
namespace {

using test_support::Field_Probe;
using test_support::Level_Session;

// Time up disables the settings button together with the four items, so all five are checked as
// one list.
const char* const kDrawer[] = {"Setting_Btn", "Drawer_Home_Btn", "Drawer_Music_Btn", "Drawer_Restart_Btn",
                               "Drawer_Pause_Btn"};

// The clock frame and badge in the hurry blink, f frames after the start
// tap: on for 18 frames and off for 12 from the frame after the 00:15 tick.
bool blinkOn(long f) { return f >= 2701 && (f - 2701) % 30 < 18; }

// Steps through the whole minute one frame at a time and compares the clock, the blink and the
// sounds in each frame, so a tick that comes one frame early or late fails with its frame number.
TEST(Clock, AFullRunTicksEverySecondBlinksFrom15AndEndsInTheResults) {
    Level_Session session;
    auto game = Test_Game::Make(Test_Game::Params_Like_Level_4());
    ASSERT_NE(game, nullptr);
    session.Run(game);
    session.Tap_Start();
    const auto start = session.driver().frames();
    const engine::Layer& layer = session.layer();

    for (long f = 1; f <= 3600; ++f) {
        const std::size_t sounds = session.Audio_Mark();
        session.step();
        const Field_Probe fields(layer);
        // Integer division makes the value drop on each 60th frame: 60 is left at frame 59, 59 at
        // frame 60 and 0 at frame 3600.
        const int left = 60 - static_cast<int>(f / 60);
        ASSERT_EQ(fields.integer("Time_Left"), left) << "frame " << f;
        ASSERT_EQ(pictureOf(*fields.node("Time_Label")), engine::format("%02d:%02d", left / 60, left % 60));
        // Time_Sec is the seconds part of the label: 0 while it reads 01:00, then 59 from frame 60
        // on.
        ASSERT_EQ(fields.integer("Time_Sec"), f < 60 ? 0 : left % 60);
        // Frame 2700 is the tick to 15 seconds left. The flag is set in that very frame, while the
        // blink first shows in frame 2701.
        ASSERT_EQ(fields.integer("Hurry_Flag"), f >= 2700 ? 1 : 0) << "frame " << f;
        // The first on-phase covers frames 2701 to 2718 and the off-phase 2719 to 2730; frame 2731
        // is on again. The frame picture and the badge change together.
        const bool on = blinkOn(f);
        ASSERT_EQ(pictureOf(*fields.node("Time_Frame")), on ? "Rectangle_02.png" : "Rectangle_03.png") << "frame " << f;
        ASSERT_EQ(fields.node("Result_Badge")->isVisible(), on) << "frame " << f;
        if (on) {
            ASSERT_EQ(pictureOf(*fields.node("Result_Badge")), "Hurry.png");
        }
        // The ticks and the blink make no sound, not even the tick to 00:00; the end sound belongs
        // to the frame after it.
        ASSERT_TRUE(session.Effects_Since(sounds).empty()) << "frame " << f;
    }
    ASSERT_EQ(session.driver().frames(), start + 3600);
    EXPECT_EQ(pictureOf(*session.probe().node("Time_Label")), "00:00");
    EXPECT_EQ(session.probe().integer("Play_State"), 1) << "time up comes a frame after the last tick";

    // Time up.
    std::size_t sounds = session.Audio_Mark();
    // This is frame 3601, in which time up runs.
    session.step();
    Field_Probe fields(layer);
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Complete.mp3"});
    EXPECT_EQ(fields.integer("Play_State"), 20);
    for (const char* item : kDrawer) EXPECT_FALSE(isEnabled(*fields.node(item))) << item;
    EXPECT_FALSE(fields.node("Result_Badge")->isVisible());
    // A new on-phase would be due in this very frame, as (3601 - 2701) % 30 is 0, so the picture
    // is taken as it is found and only has to stay the same.
    const std::string frozen = pictureOf(*fields.node("Time_Frame"));
    session.wait(0.5);
    fields = Field_Probe(layer);
    EXPECT_FLOAT_EQ(fields.node("Popup_Panel")->scaleY(), 1);
    EXPECT_EQ(fields.node("Times_Up")->opacity(), 255);
    EXPECT_EQ(pictureOf(*fields.node("Time_Frame")), frozen) << "the blink has stopped";
    EXPECT_FALSE(fields.node("Result_Badge")->isVisible());

    // The results 2 s after time up: unlock first, then the panel slides in.
    while (session.driver().frames() < start + 3601 + 119) session.step();
    // The loop has stopped at frame 3720, 119 frames after time up, and nothing is stored yet. The
    // next step makes it 120 frames, exactly 2 s, and both the stored key and the global change in
    // it.
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_5_KEY"), 0);
    session.step();
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_5_KEY"), 1);
    EXPECT_EQ(app::LEVEL_UNLOCK_5, 1);
    // A running action shows that the slide has begun in the same frame as the unlock.
    EXPECT_GT(Field_Probe(layer).node("Complete_Panel")->runningActionCount(), 0u);
    session.wait(1.0);
    fields = Field_Probe(layer);
    EXPECT_EQ(fields.node("Complete_Panel")->position(), (engine::Vec2{512, 350}));
    EXPECT_EQ(fields.node("Complete_BG")->opacity(), 255);
    EXPECT_EQ(fields.node("Big_Star[1]")->position(), (engine::Vec2{377, 414}));
    EXPECT_EQ(fields.node("Big_Star[2]")->position(), (engine::Vec2{514, 427}));
    EXPECT_EQ(fields.node("Big_Star[3]")->position(), (engine::Vec2{652, 415}));
    EXPECT_EQ(fields.node("Final_Score_Label")->position(), (engine::Vec2{585, 295}));
    EXPECT_EQ(fields.node("Max_Score_Label")->position(), (engine::Vec2{585, 255}));
    EXPECT_EQ(pictureOf(*fields.node("Final_Score_Label")), "0");
    EXPECT_EQ(pictureOf(*fields.node("Max_Score_Label")), "440");
    // The stars already have their places, checked above, but are still scaled to 0 and so can't
    // be seen.
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(fields.node("Big_Star[" + std::to_string(k) + "]")->scaleX(), 0);
}

// Starts a level and keeps the frame at which the start tap was done, so that the tests can name
// moments as frames of play: frame 3600 is the last tick and 3601 is time up. The pause tests
// build on the same setup.
class Time_Up : public testing::Test {
protected:
    void SetUp() override {
        game = Test_Game::Make(Test_Game::Params_Like_Level_4());
        ASSERT_NE(game, nullptr);
        session.Run(game);
        session.Tap_Start();
        start = session.driver().frames();
    }
    // Counts from the end of the start tap. A frame that has already passed makes the loop do
    // nothing, so steps must be given in rising order to land where they say.
    void Step_To(unsigned long long frame) {
        while (session.driver().frames() < start + frame) session.step();
    }
    const engine::Node& node(const std::string& name) const { return *session.probe().node(name); }
    // Takes two frames, one for the tap and one for the step after it. Tests that aim at an exact
    // frame start the click two frames before it.
    void Click(const std::string& name) {
        session.Tap_Node(node(name));
        session.step();
    }

    Level_Session session;
    // The test's own hold on the level, through which it reads the call counters and the snapshots
    // the level takes in its stop, pause and resume calls.
    engine::Ptr<Test_Game> game;
    unsigned long long start = 0;
};

TEST_F(Time_Up, StopsTheGameAndLeavesAnOpenDrawerOpenButDead) {
    // Opening at frame 3500 leaves about 100 frames, more than the slide needs, so the drawer is
    // fully open at time up.
    Step_To(3500);
    Click("Setting_Btn");
    Step_To(3601);
    EXPECT_EQ(game->stops, 1);
    EXPECT_EQ(game->pauses, 0);
    // The game is stopped after the drawer is disabled and before input closes.
    EXPECT_FALSE(game->atStop.settingsEnabled);
    EXPECT_EQ(game->atStop.playState, 1);
    EXPECT_FALSE(session.probe().boolean("Setting_Closed"));
    // This is the open position of the home item; in a closed drawer it lies at y 200.
    EXPECT_EQ(node("Drawer_Home_Btn").position(), (engine::Vec2{-450, 100}));
    for (const char* item : kDrawer) EXPECT_FALSE(isEnabled(node(item))) << item;

    // A touch on the level closes it; the settings button no longer opens it.
    session.driver().tap({300, 400});
    EXPECT_TRUE(session.probe().boolean("Setting_Closed"));
    // The touch closes the drawer but isn't passed on to the game, whose input is closed by now.
    EXPECT_EQ(game->touches, 0);
    session.wait(0.6);
    const std::size_t lines = session.Log_Mark();
    session.Tap_Node(node("Setting_Btn"));
    session.wait(0.6);
    EXPECT_TRUE(session.probe().boolean("Setting_Closed"));
    // Opening the drawer would write a line that begins with "tag="; rfind with position 0 returns
    // 0 only for such a line.
    for (const std::string& line : session.Log_Since(lines)) EXPECT_NE(line.rfind("tag=", 0), 0u) << line;
}

TEST_F(Time_Up, WithTheMusicSwitchedOffIsSilentAndOtherwiseTheSame) {
    Step_To(100);
    Click("Setting_Btn");
    session.wait(0.5);
    Click("Drawer_Music_Btn");
    ASSERT_EQ(app::MUSIC, 0);
    Step_To(3600);
    // The mark is set after the last tick, so it covers the frame in which the end sound would
    // otherwise play.
    const std::size_t sounds = session.Audio_Mark();
    Step_To(3601);
    EXPECT_EQ(game->stops, 1);
    EXPECT_EQ(session.probe().integer("Play_State"), 20);
    // On through the results to their buttons, without a sound.
    session.wait(4.0);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(node("Times_Up").opacity(), 255);
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_5_KEY"), 1);
    EXPECT_TRUE(isEnabled(node("Complete_Home_Btn")));
}

TEST_F(Time_Up, APauseClickedBetweenTheLastTickAndTimeUpIsIgnored) {
    // By frame 100 play has begun. A drawer opened before that would keep its pause item disabled,
    // and the click below would prove nothing.
    Step_To(100);
    Click("Setting_Btn");
    session.wait(0.5);
    // The pause item is pressed before the last tick and let go in the frame
    // after it, when time up is due but has not run yet.
    Step_To(3599);
    const engine::Vec2 pause = Level_Session::Middle_Of(node("Drawer_Pause_Btn"));
    // The press is handled in frame 3600 with the last tick, and the release in frame 3601
    // together with time up.
    session.driver().down(pause);
    session.step();
    ASSERT_EQ(session.probe().integer("Time_Left"), 0);
    const std::size_t sounds = session.Audio_Mark();
    session.driver().up(pause);
    session.step();
    EXPECT_EQ(game->pauses, 0);
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Complete.mp3"});
    EXPECT_EQ(node("Resume_Btn").position(), (engine::Vec2{50000, 50000}));

    // So no resume can restart the clock past 00:00.
    session.wait(1.0);
    // Taps the place where the resume button would stand if the pause had opened; the button is
    // still parked at 50000, 50000.
    session.Tap_Design(512, 250);
    session.wait(3.0);
    EXPECT_EQ(game->resumes, 0);
    EXPECT_EQ(session.probe().integer("Time_Left"), 0);
    EXPECT_EQ(session.probe().integer("Play_State"), 20);
    EXPECT_EQ(pictureOf(node("Time_Label")), "00:00");
}

class Pause : public Time_Up {
protected:
    // Opens the drawer once play has begun and clicks its pause item.
    void Pause_Now() {
        // The settings button is a toggle, so it is clicked only when the drawer is closed; on an
        // open drawer the click would shut it and take the pause item away.
        if (session.probe().boolean("Setting_Closed")) {
            Click("Setting_Btn");
            session.wait(0.5);
        }
        Click("Drawer_Pause_Btn");
    }
    void Resume_Now() { session.Tap_Design(512, 250); }
};

TEST_F(Pause, HoldsTheClockForAsLongAsItLastsAndResumesWhereItStopped) {
    Step_To(300);
    const std::size_t sounds = session.Audio_Mark();
    Pause_Now();
    // The click, the slide and the second click take 2 + 30 + 2 frames, so the pause falls in
    // frame 334, short of the tick at 360, and 55 seconds are left.
    const int left = session.probe().integer("Time_Left");
    ASSERT_EQ(left, 55);
    EXPECT_EQ(session.Effects_Since(sounds), (std::vector<std::string>{"Button.mp3", "Popup_Button.mp3"}));
    EXPECT_EQ(game->pauses, 1);
    // The game pauses before the pause popup opens.
    EXPECT_EQ(game->atPause.playState, 1);
    EXPECT_EQ(game->atPause.resumeBtn, (engine::Vec2{50000, 50000}));
    EXPECT_EQ(session.probe().integer("Play_State"), 20);
    EXPECT_EQ(node("Resume_Btn").position(), (engine::Vec2{512, 250}));
    session.wait(0.5);
    EXPECT_FLOAT_EQ(node("Popup_Panel").scaleY(), 1);
    EXPECT_EQ(node("Pause_Text").opacity(), 255);
    EXPECT_EQ(node("Resume_Btn").opacity(), 255);
    EXPECT_FALSE(session.probe().boolean("Setting_Closed")) << "the drawer stays open";

    // An unpaused clock would lose 30 seconds here.
    session.wait(30);
    EXPECT_EQ(session.probe().integer("Time_Left"), left);

    const std::size_t resumeSounds = session.Audio_Mark();
    Resume_Now();
    const auto resumed = session.driver().frames();
    EXPECT_EQ(session.Effects_Since(resumeSounds), std::vector<std::string>{"Button.mp3"});
    EXPECT_EQ(game->resumes, 1);
    // The game resumes once the resume button is parked again.
    EXPECT_EQ(game->atResume.resumeBtn, (engine::Vec2{50000, 50000}));
    EXPECT_EQ(game->atResume.playState, 20);
    EXPECT_TRUE(session.probe().boolean("Setting_Closed")) << "the same tap closed the drawer";
    EXPECT_EQ(node("Resume_Btn").position(), (engine::Vec2{50000, 50000}));
    EXPECT_EQ(game->touches, 0);
    while (session.driver().frames() < resumed + 60) {
        // Input opens again 30 frames after the resume, while the clock needs 60 frames for its
        // next tick.
        EXPECT_EQ(session.probe().integer("Play_State"),
                  session.driver().frames() < resumed + 30 ? 20 : 1);
        EXPECT_EQ(session.probe().integer("Time_Left"), left);
        session.step();
    }
    // The resume starts a whole new second. The 34 frames that had run since the last tick before
    // the pause aren't counted, so the tick comes 60 frames after the resume and not 26.
    EXPECT_EQ(session.probe().integer("Time_Left"), left - 1);
    EXPECT_FLOAT_EQ(node("Popup_Panel").scaleY(), 0);
    EXPECT_EQ(node("Pause_Text").opacity(), 0);
    EXPECT_EQ(pictureOf(node("Time_Frame")), "Rectangle_03.png") << "no blink before 00:15";
}

// A tap on the resume button while the app is in the background is lost:
// coming back finds the level still paused.
TEST_F(Pause, ATapOnResumeWhileInTheBackgroundDoesNotResumeOnTheWayBack) {
    Step_To(300);
    Pause_Now();
    session.wait(0.5);
    const int left = session.probe().integer("Time_Left");
    session.driver().background();
    session.Tap_Design(512, 250);
    session.driver().foreground();
    // Two seconds are enough for a resume to show itself, since it would open input after 0.5 s
    // and tick after 1 s.
    session.wait(2);
    EXPECT_EQ(game->resumes, 0);
    EXPECT_EQ(session.probe().integer("Play_State"), 20);
    EXPECT_EQ(session.probe().integer("Time_Left"), left);
    EXPECT_EQ(node("Resume_Btn").position(), (engine::Vec2{512, 250}));
    Resume_Now();
    EXPECT_EQ(game->resumes, 1) << "a tap after coming back resumes";
}

TEST_F(Pause, InTheHurryBlinkKeepsTheFrameAndTheResumeRestartsTheBlinkAtOnce) {
    Step_To(2600);
    Click("Setting_Btn");
    // The click ends 5 frames into an on-phase.
    Step_To(2731 + 5 - 2);
    Click("Drawer_Pause_Btn");
    // The pause leaves the frame picture in its on-phase but hides the badge, so the two no longer
    // go together until the resume.
    ASSERT_EQ(pictureOf(node("Time_Frame")), "Rectangle_02.png");
    EXPECT_FALSE(node("Result_Badge").isVisible());
    session.wait(5);
    EXPECT_EQ(pictureOf(node("Time_Frame")), "Rectangle_02.png");
    EXPECT_FALSE(node("Result_Badge").isVisible());

    Resume_Now();
    const auto resumed = session.driver().frames();
    session.step();
    EXPECT_TRUE(node("Result_Badge").isVisible());
    EXPECT_EQ(pictureOf(node("Result_Badge")), "Hurry.png");
    while (session.driver().frames() < resumed + 19) session.step();
    // The new on-phase lasts from 1 to 18 frames after the resume, whatever part of the old one
    // was left, so frame 19 is the first one off.
    EXPECT_EQ(pictureOf(node("Time_Frame")), "Rectangle_03.png");
    EXPECT_FALSE(node("Result_Badge").isVisible());
}

TEST_F(Pause, RightAfterAResumeOpensInputUnderThePopupUntilTheNextPause) {
    Step_To(200);
    Pause_Now();
    session.wait(1);
    // The resume tap also closes the drawer: open it and pause again at once.
    Resume_Now();
    const auto resumed = session.driver().frames();
    Click("Setting_Btn");
    Click("Drawer_Pause_Btn");
    // The two clicks take four frames, so the second pause comes well before the input opening
    // that is due 30 frames after the resume.
    ASSERT_LT(session.driver().frames(), resumed + 30);
    EXPECT_EQ(game->pauses, 2);
    session.wait(2);
    // The input opening left from the resume still runs: the game is playable
    // under the popup with the clock stopped.
    EXPECT_EQ(session.probe().integer("Play_State"), 1);
    const int left = session.probe().integer("Time_Left");
    session.driver().tap({300, 400});
    session.step();
    EXPECT_EQ(game->touches, 1);

    // The resume button needs state 20, so it no longer reacts...
    session.Tap_Design(512, 250);
    EXPECT_EQ(game->resumes, 1);
    // Longer than one second, so a clock set going by the tap would have ticked.
    session.wait(1.1);
    EXPECT_EQ(session.probe().integer("Time_Left"), left);

    // ...until the next pause sets 20 again (that tap closed the drawer).
    Pause_Now();
    EXPECT_EQ(session.probe().integer("Play_State"), 20);
    Resume_Now();
    EXPECT_EQ(game->resumes, 2);
    session.wait(0.5);
    EXPECT_EQ(session.probe().integer("Play_State"), 1);
    // Together with the wait before it this makes 1.05 s, just past the first tick after the
    // resume.
    session.wait(0.55);
    EXPECT_EQ(session.probe().integer("Time_Left"), left - 1);
}

// With Auto_Input off, the resume sets Play_State to 0 and no timer opens input later. The last
// wait is twice the half second after which the other levels are back at 1.
TEST(Own_Input_Pause, TheResumeClosesInputAndLeavesItToTheGame) {
    Level_Session session;
    auto params = Test_Game::Params_Like_Level_4();
    params.Auto_Input = false;
    auto game = Test_Game::Make(params);
    ASSERT_NE(game, nullptr);
    session.Run(game);
    session.Tap_Start();
    session.wait(0.5);
    session.Tap_Node(*session.probe().node("Setting_Btn"));
    session.wait(0.6);
    session.Tap_Node(*session.probe().node("Drawer_Pause_Btn"));
    session.step();
    ASSERT_EQ(session.probe().integer("Play_State"), 20);
    session.Tap_Design(512, 250);
    EXPECT_EQ(game->resumes, 1);
    EXPECT_EQ(session.probe().integer("Play_State"), 0);
    session.wait(1.0);
    EXPECT_EQ(session.probe().integer("Play_State"), 0);
}

}  // namespace
}  // namespace level_frame_tests
