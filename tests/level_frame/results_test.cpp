// The results panel: the earned stars, its buttons, and the unlock of the
// next level, at once and across a relaunch.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/core/store.h"
#include "node_view.h"
#include "support/level_session.h"
#include "test_game.h"
#include "app/store_file.h"

namespace level_frame_tests {
namespace {

using test_support::Field_Probe;
using test_support::Level_Session;

// Frames from the start tap: time up, the results, the first star step.
constexpr unsigned long long kGameOver = 3601;
// 3601 + 120 = 3721, two seconds after time is up at 60 frames a second.
constexpr unsigned long long kResults = kGameOver + 120;
constexpr unsigned long long kFirstStar = kResults + 60;

// A store file of its own for each test, removed afterwards.
class Store_File {
public:
    // Builds a folder name from suite, test and process id, so tests running side by side don't
    // share a store. Parameterized names contain slashes, which would turn into nested folders, so
    // they become underscores. A leftover folder of the same name is cleared first.
    Store_File() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name() + "_" + std::to_string(getpid());
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = std::filesystem::temp_directory_path() / ("level_frame_" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~Store_File() { std::filesystem::remove_all(dir_); }
    // Just the folder is created here; the store file does not exist until something writes it.
    std::string path() const { return (dir_ / "store.txt").string(); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

struct Star_Case {
    int taps;  // +10 each, 20-point steps
    int stars;
    // Counted in frames from the start tap. Star steps are 18 frames apart, and the buttons follow
    // one step after the last star tried: with one star earned, 3781 + 36 = 3817. Two and three
    // stars share a frame because there is no fourth star to try.
    unsigned long long buttonsAt;
    friend void PrintTo(const Star_Case& c, std::ostream* out) {
        *out << c.taps << " taps, " << c.stars << (c.stars == 1 ? " star" : " stars");
    }
};

class Results_Stars : public testing::TestWithParam<Star_Case> {};

// Scores by tapping, then steps frame by frame to pin the exact frame on which the buttons are
// enabled.
TEST_P(Results_Stars, PopTheEarnedStarsAndThenTheButtons) {
    const Star_Case c = GetParam();
    Level_Session session;
    auto params = Test_Game::Params_Like_Level_4();
    params.Score_Step = 20;
    auto game = Test_Game::Make(params);
    ASSERT_NE(game, nullptr);
    // Makes each tap on the level worth 10 points, so 8 taps give 80 and one star, 14 give 140 and
    // two, 18 give 180 and three.
    game->scoreOnTouch = true;
    session.Run(game);
    session.Tap_Start();
    const auto start = session.driver().frames();
    session.wait(1.5);
    for (int i = 0; i < c.taps; ++i) session.driver().tap({300, 400});

    // Steps up to a frame counted from the start tap. It cannot go back, so the calls must come in
    // rising order.
    auto stepTo = [&](unsigned long long frame) {
        while (session.driver().frames() < start + frame) session.step();
    };
    stepTo(kResults);
    EXPECT_EQ(pictureOf(*session.probe().node("Final_Score_Label")), std::to_string(10 * c.taps));
    // Disabled one frame before and enabled on the frame itself: together the two checks fix the
    // moment exactly.
    stepTo(c.buttonsAt - 1);
    EXPECT_FALSE(isEnabled(*session.probe().node("Complete_Home_Btn")));
    stepTo(c.buttonsAt);
    EXPECT_TRUE(isEnabled(*session.probe().node("Complete_Home_Btn")));
    EXPECT_TRUE(isEnabled(*session.probe().node("Complete_Restart_Btn")));
    // Lets the last pop finish, so the scales have reached their end value of 1.
    session.wait(0.35);
    const Field_Probe fields = session.probe();
    for (int k = 1; k <= 3; ++k) {
        const engine::Node& star = *fields.node("Big_Star[" + std::to_string(k) + "]");
        EXPECT_FLOAT_EQ(star.scaleX(), k <= c.stars ? 1.0f : 0.0f) << k;
        EXPECT_FLOAT_EQ(star.scaleY(), k <= c.stars ? 1.0f : 0.0f) << k;
    }
    for (const char* button : {"Complete_Home_Btn", "Complete_Restart_Btn"}) {
        EXPECT_FLOAT_EQ(fields.node(button)->scaleX(), 1) << button;
    }
}

// The buttons come 0.3 s after the first star not earned, or after the third.
INSTANTIATE_TEST_SUITE_P(ByStarsEarned, Results_Stars,
                         testing::Values(Star_Case{0, 0, kFirstStar + 18}, Star_Case{8, 1, kFirstStar + 36},
                                         Star_Case{14, 2, kFirstStar + 54}, Star_Case{18, 3, kFirstStar + 54}));

TEST(Results_Buttons, DoNothingBeforeTheyPop) {
    Level_Session session;
    auto game = Test_Game::Make(Test_Game::Params_Like_Level_4());
    ASSERT_NE(game, nullptr);
    session.Run(game);
    session.Tap_Start();
    // 62.5 s is frame 3750: past the results at 3721 but before the buttons at 3799, the earliest
    // they can come.
    session.wait(60.0 + 2.5);
    const engine::Vec2 home = Level_Session::Middle_Of(*session.probe().node("Complete_Home_Btn"));
    session.driver().tap(home);
    session.wait(1.0);
    // The second waited is longer than a fade, so a home button that had reacted would show
    // another scene by now.
    EXPECT_EQ(session.Scene(), "Test_Game");
    EXPECT_EQ(session.probe().point("Touch_Pos"), home) << "the touch went to the level";
}

// Finishing level n opens level n + 1: in the level select at once, and
// after a relaunch with the same store file.
class Unlock : public testing::TestWithParam<int> {};

// Plays a level to its end without scoring, checks the unlock to the frame, then repeats the visit
// in a second session that opens the same store file.
TEST_P(Unlock, TheResultsOpenTheNextLevelNowAndAfterARelaunch) {
    const int level = GetParam();
    const int next = level + 1;
    const std::string key = "LEVEL_UNLOCK_" + std::to_string(next) + "_KEY";
    // Declared outside the inner block so that the folder outlives both sessions; the block ends
    // the first before the second begins.
    Store_File file;
    {
        Level_Session session({.storePath = file.path()});
        if (level > 1) session.driver().storeValue(app::unlockKey(level), 1);
        session.Open_Level(level);
        ASSERT_EQ(session.Scene(), "Level_Screen_" + std::to_string(level));
        session.Tap_Start();
        // Level 2 starts its clock a second after the start tap.
        const auto start = session.driver().frames() + (level == 2 ? 60 : 0);
        while (session.driver().frames() < start + kResults - 1) session.step();
        // Still locked one frame before the results, open one step later.
        EXPECT_EQ(app::unlockFlag(next), 0);
        session.step();
        EXPECT_EQ(app::unlockFlag(next), 1);
        // On disk at once: a process killed now keeps the unlock.
        EXPECT_EQ(engine::FileStore(file.path(), app::kStoreFile.header).getInteger(key), 1);

        // 90 frames, enough for the buttons, which with no stars come 78 frames after the results.
        session.wait(1.5);
        session.Tap_Node(*session.probe().node("Complete_Home_Btn"));
        session.wait(0.6);
        ASSERT_EQ(session.Scene(), "Level_Screen");
        EXPECT_EQ(session.probe().node("Level_Card[" + std::to_string(next) + "]")->opacity(), 255);
        session.Enter_Card(next);
        EXPECT_EQ(session.Scene(), "Level_Screen_" + std::to_string(next));
    }
    Level_Session relaunched({.storePath = file.path()});
    relaunched.Open_Level_Select();
    EXPECT_EQ(relaunched.probe().node("Level_Card[" + std::to_string(next) + "]")->opacity(), 255);
    relaunched.Enter_Card(next);
    EXPECT_EQ(relaunched.Scene(), "Level_Screen_" + std::to_string(next));
}

// Stops at level 7, the last one with a level after it.
INSTANTIATE_TEST_SUITE_P(Levels1To7, Unlock, testing::Range(1, 8));

TEST(Unlock_Failed_Flush, KeepsTheLevelOpenForThisRunAndIsLogged) {
    // The store's folder would be where a plain file is: it cannot be written.
    Store_File file;
    const auto blocker = file.dir() / "blocker";
    // The temporary stream closes at the end of the statement, so the plain file is on disk before
    // the session starts.
    std::ofstream(blocker) << "not a folder\n";
    const std::string path = (blocker / "store.txt").string();

    Level_Session session({.storePath = path});
    session.Open_Level(1);
    session.Tap_Start();
    const std::size_t lines = session.Log_Mark();
    // 63.5 s is frame 3810, past both the results and the enabling of the buttons at 3799.
    session.wait(60.0 + 3.5);
    EXPECT_EQ(app::LEVEL_UNLOCK_2, 1);
    bool logged = false;
    for (const std::string& line : session.Log_Since(lines)) logged = logged || line.find(path) != std::string::npos;
    EXPECT_TRUE(logged) << "the store names the file it could not save";

    session.Tap_Node(*session.probe().node("Complete_Home_Btn"));
    session.wait(0.6);
    // The level select opens level 2 although the save failed, so it goes by the value kept in
    // memory.
    session.Enter_Card(2);
    EXPECT_EQ(session.Scene(), "Level_Screen_2");
}

TEST(Unlock_Last, TheLastLevelShowsItsResultsAndWritesNothing) {
    Level_Session session;
    session.driver().storeValue(app::unlockKey(8), 1);
    session.Open_Level(8);
    // A session without a store path keeps its values in memory; the cast throws if that ever
    // changes.
    const auto& store = dynamic_cast<engine::MemoryStore&>(session.driver().store());
    const auto before = store.all();
    // Comparing values alone would miss a flush that wrote the same data, so flushes are counted
    // as well.
    const int flushes = store.flushCount();
    session.Tap_Start();
    session.wait(60.0 + 3.5);
    EXPECT_EQ(session.probe().node("Complete_Panel")->position(), (engine::Vec2{512, 350}));
    EXPECT_TRUE(isEnabled(*session.probe().node("Complete_Home_Btn")));
    EXPECT_EQ(store.all(), before);
    EXPECT_EQ(store.flushCount(), flushes);
}

TEST(Results_Restart, BuildsTheLevelAgainAndKeepsTheUnlock) {
    Level_Session session;
    session.driver().storeValue(app::unlockKey(7), 1);
    session.Open_Level(7);
    session.Tap_Start();
    session.wait(60.0 + 3.5);
    ASSERT_EQ(app::LEVEL_UNLOCK_8, 1);
    // Counted after level 7 has sent its first command, so the restart must add exactly one.
    const std::size_t hosts = session.driver().host().commands().size();
    session.Tap_Node(*session.probe().node("Complete_Restart_Btn"));
    session.wait(0.6);
    EXPECT_EQ(session.Scene(), "Level_Screen_7");
    EXPECT_EQ(session.probe().integer("Play_State"), 10);
    EXPECT_EQ(session.probe().integer("Time_Left"), 60);
    const auto& commands = session.driver().host().commands();
    ASSERT_EQ(commands.size(), hosts + 1);
    EXPECT_EQ(commands.back(), "LoadingChartboost");
    // Rebuilding the level must reset neither the value in memory nor the stored one.
    EXPECT_EQ(app::LEVEL_UNLOCK_8, 1);
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_8_KEY"), 1);
}

}  // namespace
}  // namespace level_frame_tests
