// The checks the random player makes after every frame, each shown to catch
// what it is there for, on a stand-in level whose fields a test sets.

#include "invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/fields.h"
#include "engine/core/layer.h"
#include "engine/driver/driver.h"
#include "engine/sdl/offscreen_backend.h"

namespace reliability {
namespace {

// Gives a level's class name, so levelOf reads it as level 4 and its visits count under index 4.
// It lists the three fields that checkLevel requires; without one of them each check would stop at
// the missing field. The fields are public so that a test can set them directly.
class StandInLevel : public engine::Layer {
public:
    std::string className() const override { return "Level_Screen_4"; }
    void visitFields(engine::FieldVisitor& v) const override {
        v("Play_State", Play_State);
        v("Score", Score);
        v("Time_Left", Time_Left);
    }
    int Play_State = 10;
    int Score = 0;
    int Time_Left = 60;
};

// Runs one StandInLevel as its first scene. It lists a single unlock flag, so the other slots of
// Globals stay 0, which breaks no rule because they were never 1.
class StandInApp : public engine::Application {
public:
    bool onLaunch() override {
        engine::Director::get().runFirstScene(engine::createSceneWith<StandInLevel>());
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    engine::StoreFile storeFile() const override { return {}; }
    void visitGlobals(engine::FieldVisitor& v) const override {
        v("MUSIC", MUSIC);
        v("LEVEL_UNLOCK_2", LEVEL_UNLOCK_2);
    }
    int MUSIC = 1;
    int LEVEL_UNLOCK_2 = 0;
};

// One row of the table: the check runs once after `before` and once after `after`, so the second
// function makes its change against a state that has just held. `check` must equal the text of
// Failure::check word for word.
struct Breach {
    const char* label;
    std::function<void(StandInLevel&, StandInApp&, engine::Store&)> before;  // a state that holds
    std::function<void(StandInLevel&, StandInApp&, engine::Store&)> after;   // and what breaks it
    const char* check;                                                       // empty: nothing breaks
    // GoogleTest finds this by argument lookup and prints the label for a failing case, not the
    // bytes of the struct.
    friend void PrintTo(const Breach& b, std::ostream* out) { *out << b.label; }
};

class InvariantsTest : public testing::TestWithParam<Breach> {
protected:
    // GoogleTest builds a new fixture for each case, so each has a driver of its own and its level
    // and app start from their initial values.
    engine::driver::Driver driver_{[] { engine::Application::create<StandInApp>(); }, {}, engine::sdl::makeOffscreenBackend()};
};

TEST_P(InvariantsTest, CatchesWhatItIsThereFor) {
    const Breach& breach = GetParam();
    // The step comes first so that the app has launched and its level is running when the
    // references below are taken.
    driver_.stepFrame();
    auto& app = static_cast<StandInApp&>(*driver_.app());
    auto& level = static_cast<StandInLevel&>(*driver_.layer());
    Invariants invariants;
    breach.before(level, app, driver_.store());
    // This call also records the clock, score, flags and store. Rules about a change, such as a
    // clock that rises or a flag that leaves 1, have nothing to compare with until it has run.
    ASSERT_FALSE(invariants.check(driver_)) << "the state before holds";
    breach.after(level, app, driver_.store());
    const std::optional<Failure> failure = invariants.check(driver_);
    if (std::string(breach.check).empty()) {
        // The message is built only when the expectation fails, so `failure` is not read while it
        // is empty.
        EXPECT_FALSE(failure) << failure->check;
    } else {
        // An assertion and not an expectation, because the lines below read through `failure`.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->check, breach.check);
        EXPECT_NE(failure->detail.find(" s"), std::string::npos) << "the moment is named: " << failure->detail;
    }
}

using L = StandInLevel;
using A = StandInApp;
using S = engine::Store;
// For rows whose starting values hold as they are: Play_State 10, Score 0, Time_Left 60, MUSIC 1
// and the flag at 0.
void nothing(L&, A&, S&) {}

// Many breaking rows have an allowed change beside them, so a rule that is too strict shows up as
// well as one that is too loose: the clock may fall from 60 to 0 but not rise from 30 to 31, and a
// stored 2 may become 1 but not 3. Labels become part of the test names, so they must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, InvariantsTest,
    testing::Values(
        Breach{"play_states", [](L& l, A&, S&) { l.Play_State = 0; }, [](L& l, A&, S&) { l.Play_State = 20; }, ""},
        Breach{"odd_play_state", nothing, [](L& l, A&, S&) { l.Play_State = 2; }, "Play_State is not 10, 0, 1 or 20"},
        Breach{"clock_over_60", nothing, [](L& l, A&, S&) { l.Time_Left = 61; }, "Time_Left is outside 0 to 60"},
        Breach{"clock_below_0", nothing, [](L& l, A&, S&) { l.Time_Left = -1; }, "Time_Left is outside 0 to 60"},
        Breach{"clock_down", nothing, [](L& l, A&, S&) { l.Time_Left = 0; }, ""},
        Breach{"clock_up", [](L& l, A&, S&) { l.Time_Left = 30; }, [](L& l, A&, S&) { l.Time_Left = 31; },
               "Time_Left rose within a visit"},
        Breach{"score_up", nothing, [](L& l, A&, S&) { l.Score = 230; }, ""},
        Breach{"score_down", [](L& l, A&, S&) { l.Score = 20; }, [](L& l, A&, S&) { l.Score = 10; },
               "Score fell within a visit"},
        Breach{"music_off", nothing, [](L&, A& a, S&) { a.MUSIC = 0; }, ""},
        Breach{"odd_music", nothing, [](L&, A& a, S&) { a.MUSIC = 2; }, "MUSIC is not 0 or 1"},
        Breach{"unlock", nothing, [](L&, A& a, S&) { a.LEVEL_UNLOCK_2 = 1; }, ""},
        Breach{"lock_again", [](L&, A& a, S&) { a.LEVEL_UNLOCK_2 = 1; }, [](L&, A& a, S&) { a.LEVEL_UNLOCK_2 = 0; },
               "an unlock flag left 1"},
        Breach{"store_unlock", nothing, [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 1); }, ""},
        Breach{"store_two_to_one", [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 2); },
               [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 1); }, ""},
        Breach{"store_lock_again", [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 1); },
               [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 0); }, "a store value changed from 1"},
        Breach{"store_other_value", [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 2); },
               [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 3); },
               "a store value changed to something other than an unlock"},
        Breach{"store_other_key", nothing, [](L&, A&, S& s) { s.setInteger("SCORE", 1); },
               "the store gained something other than an unlock"},
        Breach{"store_unlock_not_one", nothing, [](L&, A&, S& s) { s.setInteger("LEVEL_UNLOCK_3_KEY", 5); },
               "the store gained something other than an unlock"}),
    [](const testing::TestParamInfo<Breach>& test) { return std::string(test.param.label); });

// A restart is a new visit: its clock starts at 60 again.
TEST(Invariants, ANewLayerIsANewVisit) {
    engine::driver::Driver driver([] { engine::Application::create<StandInApp>(); }, {}, engine::sdl::makeOffscreenBackend());
    driver.stepFrame();
    Invariants invariants;
    // With 12 and 90 in the old layer, the new layer's 60 and 0 would break both the clock rule
    // and the score rule if the two were taken for one visit.
    static_cast<StandInLevel&>(*driver.layer()).Time_Left = 12;
    static_cast<StandInLevel&>(*driver.layer()).Score = 90;
    ASSERT_FALSE(invariants.check(driver));
    // A fade of 0.5 s is about 30 frames at 60 a second, so the 40 steps check both layers while
    // it lasts and the new one alone after it.
    engine::Director::get().replaceScene(engine::createSceneWith<StandInLevel>(), 0.5f);
    for (int frame = 0; frame < 40; ++frame) {
        driver.stepFrame();
        const auto failure = invariants.check(driver);
        ASSERT_FALSE(failure) << failure->check << " " << failure->detail;
    }
    // Both layers call themselves level 4, so index 4 holds one visit for each of them, however
    // many frames were checked.
    EXPECT_EQ(invariants.visits()[4], 2);
}

}  // namespace
}  // namespace reliability
