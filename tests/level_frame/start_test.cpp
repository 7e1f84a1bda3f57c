// The start tap, the input opening and the frame's touch preamble.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "node_view.h"
#include "support/level_session.h"
#include "test_game.h"

namespace level_frame_tests {
namespace {

using test_support::Field_Probe;
using test_support::Level_Session;

// Level 1 gets no key here. The values must be stored before Open_Level is called for a later
// level.
void unlockAll(Level_Session& session) {
    for (int n = 2; n <= 8; ++n) session.driver().storeValue(app::unlockKey(n), 1);
}

// Frames counted from the frame that delivered the start tap.
struct Start_Case {
    int level;
    // 0 in level 1, which opens input itself; 10 in the others, where it stands for started but
    // not yet open.
    int stateAfterTap;
    int firstTick;   // frame of the clock's first tick
    int inputOpens;  // frame at which Play_State becomes 1; 0 = the game opens it
    // GoogleTest finds this by argument-dependent lookup and names a failing case by its level
    // instead of dumping its bytes.
    friend void PrintTo(const Start_Case& c, std::ostream* out) { *out << "level " << c.level; }
};

class Start_Tap : public testing::TestWithParam<Start_Case> {};

TEST_P(Start_Tap, FoldsThePopupStartsTheClockAndOpensInput) {
    const Start_Case c = GetParam();
    Level_Session session;
    unlockAll(session);
    session.Open_Level(c.level);
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_Start();
    // Tap_Start has already run its frame by now, so frame 1 in the loop below is the first one
    // after the tap.
    const auto tapFrame = session.driver().frames();

    Field_Probe fields = session.probe();
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Button.mp3"});
    EXPECT_EQ(fields.integer("Play_State"), c.stateAfterTap);
    // Level 1 counts as started at once. In the other levels the flag is still 0 here and is
    // checked again in the frame that opens input.
    EXPECT_EQ(fields.integer("Game_Started"), c.level == 1 ? 1 : 0);

    // 0 means not seen yet. Each variable keeps the first frame that shows its event, because the
    // conditions below hold for many frames in a row.
    int tickedAt = 0, openedAt = 0;
    const bool frameOpensInput = c.inputOpens != 0;
    // 200 frames leave room for the latest expected event, level 2's input opening at frame 150.
    while (session.driver().frames() < tapFrame + 200) {
        session.step();
        const int frame = static_cast<int>(session.driver().frames() - tapFrame);
        const Field_Probe now = session.probe();
        if (tickedAt == 0 && now.integer("Time_Left") == 59) tickedAt = frame;
        if (openedAt == 0 && now.integer("Play_State") == 1) {
            openedAt = frame;
            EXPECT_EQ(now.integer("Game_Started"), 1);
        }
        // Until input opens, the state may not pass through any other value. The opening frame
        // itself is left out because openedAt is set just above.
        if (frameOpensInput && openedAt == 0) {
            EXPECT_EQ(now.integer("Play_State"), c.stateAfterTap) << "frame " << frame;
        }
    }
    EXPECT_EQ(tickedAt, c.firstTick);
    if (frameOpensInput) {
        EXPECT_EQ(openedAt, c.inputOpens);
    }

    fields = session.probe();
    EXPECT_FLOAT_EQ(fields.node("Popup_Panel")->scaleY(), 0);
    EXPECT_FLOAT_EQ(fields.node("Popup_Panel")->scaleX(), 1);
    EXPECT_EQ(fields.node("Start_Title")->opacity(), 0);
    EXPECT_EQ(fields.node("Start_Btn")->opacity(), 0);
    // Transparent, but where it was.
    EXPECT_FLOAT_EQ(fields.node("Start_Btn")->position().y, 185);
}

// At 60 frames a second, levels 3 to 8 tick first after 1 s and open input after 1.5 s; level 2
// does both one second later. Level 1's 0 skips the opening check, as the frame does not open
// input there.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Start_Tap,
                         testing::Values(Start_Case{1, 0, 60, 0}, Start_Case{2, 10, 120, 150},
                                         Start_Case{3, 10, 60, 90}, Start_Case{4, 10, 60, 90},
                                         Start_Case{5, 10, 60, 90}, Start_Case{6, 10, 60, 90},
                                         Start_Case{7, 10, 60, 90}, Start_Case{8, 10, 60, 90}));

class Frame_Touch : public testing::Test {
protected:
    // Stops at the start popup without tapping, so a test can also look at touches that come
    // before the start.
    void SetUp() override {
        game = Test_Game::Make(Test_Game::Params_Like_Level_4());
        ASSERT_NE(game, nullptr);
        session.Run(game);
    }
    // Start, and wait until input opens.
    void Play() {
        session.Tap_Start();
        session.wait(1.5);
        ASSERT_EQ(session.probe().integer("Play_State"), 1);
    }
    const engine::Node& node(const std::string& name) const { return *session.probe().node(name); }

    Level_Session session;
    engine::Ptr<Test_Game> game;
};

TEST_F(Frame_Touch, ASecondStartTapClicksButStartsNothingMore) {
    session.Tap_Start();
    // 45 frames lie between the end of the 30-frame fold and the input opening at frame 90. The
    // popup is therefore at rest, and an action running on it after the next tap could only be a
    // new fold.
    session.wait(0.75);
    ASSERT_EQ(session.probe().integer("Play_State"), 10);
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_Start();

    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Button.mp3"});
    EXPECT_GT(node("Start_Btn").runningActionCount(), 0u) << "the button pulses";
    EXPECT_EQ(node("Popup_Panel").runningActionCount(), 0u) << "no second fold";
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(game->atStart.playState, 10);
    EXPECT_TRUE(game->atStart.popupMoving) << "the game starts after the fold has begun";
    // The clock and the input opening keep the first tap's times: the first
    // tap was 46 frames ago.
    session.wait(0.25);
    // 46 + 15 frames make 61, just past the first tick at 60. A clock restarted by the second tap
    // would still show 60 here.
    EXPECT_EQ(session.probe().integer("Time_Left"), 59);
    EXPECT_EQ(session.probe().integer("Play_State"), 10);
    session.wait(0.5);
    EXPECT_EQ(session.probe().integer("Play_State"), 1);
    session.wait(0.5);
    // Frame 121 is just past the second tick at 120. A second clock running beside the first would
    // have ticked once as well and left 57.
    EXPECT_EQ(session.probe().integer("Time_Left"), 58);
}

TEST(Own_Input_Start, TheStartTapClosesInputAndTheFrameNeverOpensIt) {
    Level_Session session;
    auto params = Test_Game::Params_Like_Level_4();
    params.Auto_Input = false;
    auto game = Test_Game::Make(params);
    ASSERT_NE(game, nullptr);
    session.Run(game);
    session.Tap_Start();
    EXPECT_EQ(game->atStart.playState, 0);
    EXPECT_EQ(session.probe().integer("Game_Started"), 1);
    // 180 frames are twice the usual wait for input and exactly three ticks of the clock, from 60
    // to 57.
    session.wait(3);
    EXPECT_EQ(session.probe().integer("Play_State"), 0);
    EXPECT_EQ(session.probe().integer("Time_Left"), 57);
}

TEST(Level_1_Start, TheStartButtonIgnoresASecondTap) {
    Level_Session session;
    session.Open_Level(1);
    session.Tap_Start();
    session.wait(0.5);
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_Start();
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.probe().integer("Play_State"), 0);
}

TEST_F(Frame_Touch, TheGameHearsTouchesOnlyWhileInputIsOpen) {
    session.driver().down({300, 400});
    session.driver().move({320, 400});
    session.driver().up({340, 400});
    session.step();
    // The counters never go down, so a sum of zero means that each of the three is zero. Touch_Pos
    // still follows the finger while input is closed.
    EXPECT_EQ(game->touches + game->moves + game->releases, 0);
    EXPECT_EQ(session.probe().point("Touch_Pos"), (engine::Vec2{340, 400}));

    // Down before input opens, up after: only the up reaches the game.
    session.Tap_Start();
    session.driver().down({300, 400}, 1);
    session.wait(1.5);
    session.driver().up({300, 410}, 1);
    session.step();
    EXPECT_EQ(game->touches, 0);
    // Input is judged at each event and not once per touch, so a game must cope with a release
    // whose touch-down it never heard.
    EXPECT_EQ(game->releases, 1);

    session.driver().down({300, 400});
    session.driver().move({310, 420});
    session.step();
    EXPECT_EQ(session.probe().point("Touch_Pos"), (engine::Vec2{310, 420}));
    session.driver().up({310, 420});
    session.step();
    EXPECT_EQ(game->touches, 1);
    EXPECT_EQ(game->moves, 1);
    // The second release belongs to this touch; the first is the one left over from above.
    EXPECT_EQ(game->releases, 2);
}

TEST_F(Frame_Touch, ATouchWhileTheDrawerIsOpenClosesItSilentlyAndGoesOn) {
    Play();
    session.Tap_Node(node("Setting_Btn"));
    // Longer than the 0.5 s glide, so the drawer is fully out before the touch.
    session.wait(0.6);
    ASSERT_FALSE(session.probe().boolean("Setting_Closed"));
    const std::size_t sounds = session.Audio_Mark();
    const std::size_t lines = session.Log_Mark();

    session.driver().tap({300, 400});
    EXPECT_TRUE(session.probe().boolean("Setting_Closed"));
    EXPECT_EQ(game->touches, 1) << "the same touch reaches the game";
    // The items are disabled in the frame of the tap, while they have yet to glide back under the
    // settings button.
    for (const char* item : {"Drawer_Home_Btn", "Drawer_Music_Btn", "Drawer_Restart_Btn", "Drawer_Pause_Btn"}) {
        EXPECT_FALSE(isEnabled(node(item))) << item;
    }
    session.wait(0.5);
    for (const char* item : {"Drawer_Home_Btn", "Drawer_Music_Btn", "Drawer_Restart_Btn", "Drawer_Pause_Btn"}) {
        EXPECT_EQ(node(item).position(), (engine::Vec2{-450, 200})) << item;
    }
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    // The one line comes from the touch end; closing the drawer logs nothing.
    EXPECT_EQ(session.Log_Since(lines), std::vector<std::string>{"x==>300.000000,y==>400.000000"});
}

TEST_F(Frame_Touch, ATouchOnAnEnabledMenuItemNeverReachesTheLevel) {
    Play();
    // Gives Touch_Pos a known value and brings both counters to 1, so a menu tap leaking through
    // to the level would change them.
    session.driver().tap({300, 400});
    session.step();
    const engine::Vec2 before = session.probe().point("Touch_Pos");
    session.Tap_Node(node("Setting_Btn"));
    session.step();
    EXPECT_EQ(session.probe().point("Touch_Pos"), before);
    EXPECT_EQ(game->touches, 1);
    EXPECT_EQ(game->releases, 1);
}

TEST_F(Frame_Touch, AGamesInputLockHoldsOffTheLevelButNotTheMenus) {
    game->lockOnTouch = true;
    Play();
    std::size_t sounds = session.Audio_Mark();
    session.driver().tap({300, 400});
    // The click comes with Lock_Input: a judged touch that neither scores nor locks makes no
    // sound.
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Button.mp3"});
    const auto locked = session.driver().frames();
    const engine::Vec2 lockedAt = session.probe().point("Touch_Pos");
    session.driver().tap({310, 410});
    session.step();
    EXPECT_EQ(game->touches, 1);
    // A lock differs from closed input, where the level's handlers still run and Touch_Pos keeps
    // moving.
    EXPECT_EQ(session.probe().point("Touch_Pos"), lockedAt) << "no handler of the level ran";
    session.Tap_Node(node("Setting_Btn"));
    session.step();
    EXPECT_FALSE(session.probe().boolean("Setting_Closed")) << "the menus work during a lock";

    while (session.driver().frames() < locked + 11) session.step();
    // The lock lasts 0.2 s, or 12 frames: it still holds after frame 11 and is gone after the next
    // step.
    EXPECT_TRUE(session.layer().touchListenersPaused());
    session.step();
    EXPECT_FALSE(session.layer().touchListenersPaused()) << "touch_resume1 ends the lock after 0.2 s";
    session.driver().tap({320, 420});
    // The tap made during the lock was dropped, not kept for later, so the count is 2 and not 3.
    EXPECT_EQ(game->touches, 2);
}

TEST_F(Frame_Touch, TheParkedResumeButtonCannotBeHit) {
    Play();
    const std::size_t sounds = session.Audio_Mark();
    // This is where the resume button stands during a pause. At other times it is parked far off
    // the board, so a tap here must neither resume nor click.
    session.Tap_Design(512, 250);
    session.step();
    EXPECT_EQ(session.probe().integer("Play_State"), 1);
    EXPECT_EQ(game->resumes, 0);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
}

// Every touch end writes its point, but in level 3.
class Touch_End_Log : public testing::TestWithParam<int> {};

TEST_P(Touch_End_Log, IsWrittenInEveryLevelButLevel3) {
    const int level = GetParam();
    Level_Session session;
    unlockAll(session);
    session.Open_Level(level);
    const std::size_t lines = session.Log_Mark();
    // The level has not been started, so the log line does not depend on input being open. The
    // half unit shows that fractions are written, with six decimals.
    session.driver().tap({300.5f, 400});
    session.step();
    const std::vector<std::string> expected =
        level == 3 ? std::vector<std::string>{} : std::vector<std::string>{"x==>300.500000,y==>400.000000"};
    EXPECT_EQ(session.Log_Since(lines), expected);
}

// Range leaves out its end, so this runs levels 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Touch_End_Log, testing::Range(1, 9));

}  // namespace
}  // namespace level_frame_tests
