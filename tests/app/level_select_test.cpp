// The level select: its build, the time line, the carousel, locked and open
// cards, home, and its host command.

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <vector>

#include "app/globals.h"
#include "app_fixture.h"
#include "support/eases.h"
#include "support/timeline.h"

namespace app_test {
namespace {

using test_support::Back_In;
using test_support::Back_In_Out;

// Where the arrows and the middle card rest once their entry moves are over. They serve both as
// tap points and as expected positions, so a tap on them before that may miss.
constexpr float kNextX = 924, kBackX = 100, kArrowY = 90;
constexpr float kMiddleX = 512, kCardY = 400;

// Counts from 1 and spells the name as the dump and `FieldNode` do. `Card_Index` counts from 0, so
// card(3) is in the middle when the index is 2.
std::string card(int n) { return "Level_Card[" + std::to_string(n) + "]"; }

// A tapped control's pulse: to 0.9 in 0.2 s and back.
constexpr Pulse kPressed{0.2, 1, 0.9, 1};
// Turns the time returned by `App::tap` into the start of what that tap sets off.
Action_Start touched(double tapped) { return {tapped, Started_By::Touch}; }

// Most tests begin with `open()`; those that look at the entry itself drive `app` directly and set
// `built` on their own.
class LevelSelect : public testing::Test {
protected:
    // Opens the level select with the given store values, controls in place.
    void open(std::initializer_list<std::pair<const char*, int>> stored = {}) {
        // Values must be stored before the game is launched, because the unlock flags are loaded
        // from the store at launch.
        for (const auto& [key, value] : stored) app.driver.storeValue(key, value);
        built = app.openLevelSelect();
        ASSERT_EQ(app.scene(), "Level_Screen");
        // Counts what has been played up to here, so that `effects()` leaves out the sounds of the
        // title.
        titleEffects = app.effects().size();
    }
    // Effects played on the level select.
    std::vector<std::string> effects() const { return app.effects(titleEffects); }
    // A tap on an arrow, then the slide's second.
    void next() { slide(kNextX); }
    void back() { slide(kBackX); }
    // Waits for exactly the second that a slide locks the controls, so calls can follow one
    // another without a tap being refused.
    void slide(float x) {
        const double tapped = app.tap(x, kArrowY);
        app.at(tapped + 1.0);
    }
    int cardIndex() { return static_cast<int>(app.state()["Card_Index"].number()); }

    App app;
    double built = 0;
    std::size_t titleEffects = 0;
};

TEST_F(LevelSelect, BuildPlacesEverythingOutOfSightAndDimsLockedCards) {
    // A separate App, stopped earlier than `open()` would stop. The fixture's own is not launched
    // in this test.
    App fresh;
    fresh.at(test_support::kTitle_Ready);
    const double tapped = fresh.tap(512, 175);
    // Half a second after the build is before the first entry move at 1.0 s, so everything still
    // stands at its starting place.
    fresh.at(tapped + 0.5);
    const Value state = fresh.state();
    ASSERT_EQ(state["scene"].string(), "Level_Screen");
    EXPECT_EQ(state["Card_Index"].number(), 0);
    EXPECT_EQ(state["Scale_X"].number(), 1);

    const Value bg = fresh.node("Bg_Sprite");
    EXPECT_EQ(bg["image"].string(), "levelscreen_bg.png");
    expectAt(bg, 512, 384);
    const Value home = fresh.node("Home_Btn");
    EXPECT_EQ(home["image"].string(), "home.png");
    // Each control starts one design screen away from its goal. Home rises 768 from -718 to 50,
    // card 1 falls 768 from 1168 to 400, and the arrows cross 1024 in opposite directions.
    expectAt(home, 512, -718);
    EXPECT_EQ(home["z"].number(), 100);
    const Value first = fresh.node(card(1));
    EXPECT_EQ(first["image"].string(), "L1_Select.png");
    expectAt(first, 512, 1168);
    expectScale(first, 1.2f, 1.2f);
    EXPECT_EQ(first["opacity"].number(), 255);
    for (int n = 2; n <= 8; ++n) {
        const Value c = fresh.node(card(n));
        EXPECT_EQ(c["image"].string(), "L" + std::to_string(n) + "_Select.png");
        expectAt(c, 1536, 400);
        expectScale(c, 1.2f, 1.2f);
        // 150 marks a locked card. Nothing is stored here, so cards 2 to 8 are all locked and only
        // card 1 is at 255.
        EXPECT_EQ(c["opacity"].number(), 150) << n;
        EXPECT_EQ(c["z"].number(), 0);
    }
    const Value nextBtn = fresh.node("Next_Btn");
    EXPECT_EQ(nextBtn["image"].string(), "Level_next.png");
    expectAt(nextBtn, -100, 90);
    EXPECT_EQ(nextBtn["opacity"].number(), 255);
    EXPECT_EQ(nextBtn["z"].number(), 10);
    const Value backBtn = fresh.node("Back_Btn");
    EXPECT_EQ(backBtn["image"].string(), "Level_back.png");
    expectAt(backBtn, 1124, 90);
    // Dimmed because there is no card before the first; the next arrow above is at full opacity.
    EXPECT_EQ(backBtn["opacity"].number(), 100);
    EXPECT_EQ(backBtn["z"].number(), 10);
}

// From the build: card 1 falls from 1.0 s, the home button and the arrows
// come in from 1.5 s, each from its timer; every move lasts 1.0 s.
constexpr double kCard_Falls = 1.0;
constexpr double kButtons_Come = 1.5;

TEST_F(LevelSelect, CardFallsInUnderABackEaseInAndTheButtonsCrossIn) {
    app.at(test_support::kTitle_Ready);
    built = app.tap(512, 175);
    // These moves are begun by timers and not by a touch, and the start kind tells the timeline
    // rows which of the two to reckon with.
    const Action_Start falls{built + kCard_Falls, Started_By::Timer};
    const Action_Start comes{built + kButtons_Come, Started_By::Timer};
    const std::vector<double> moments = {0.0, 0.25, 0.5, 0.75, 1.0};
    std::vector<Row> rows =
        Joined({Move_Rows(card(1), Property::Y, falls, 1.0, 1168, 400, Back_In, moments),
                Move_Rows("Home_Btn", Property::Y, comes, 1.0, -718, 50, Back_In_Out, moments),
                Move_Rows("Next_Btn", Property::X, comes, 1.0, -100, kNextX, Back_In_Out, moments),
                Move_Rows("Back_Btn", Property::X, comes, 1.0, 1124, kBackX, Back_In_Out, moments)});
    // The axis that does not move is checked at the same moments, so a diagonal drift would be
    // caught.
    for (const double e : moments) {
        rows.push_back({card(1), Property::X, falls.After(e), kMiddleX});
        rows.push_back({"Home_Btn", Property::X, comes.After(e), 512});
        rows.push_back({"Next_Btn", Property::Y, comes.After(e), kArrowY});
        rows.push_back({"Back_Btn", Property::Y, comes.After(e), kArrowY});
    }
    // All rows go into one call because the moves overlap: the card falls until 2.0 s while the
    // buttons start at 1.5 s. A second call would have to turn the clock back, and `App::at`
    // throws on that.
    app.expectRows(rows);
}

// Where every card rests with card `middle` in the middle, and the arrows' opacities.
void expectCarousel(App& app, int middle) {
    // One dump serves all the checks, so they describe the same frame.
    const Value state = app.state();
    EXPECT_EQ(state["Card_Index"].number(), middle - 1);
    for (int n = 1; n <= 8; ++n) {
        const Value* c = findNode(state["nodes"], card(n));
        ASSERT_NE(c, nullptr);
        // Cards already passed wait on the left and those to come on the right. With card 3 in the
        // middle, cards 1 and 2 are at -512 and cards 4 to 8 at 1536.
        const float x = n < middle ? -512 : n == middle ? kMiddleX : 1536;
        expectAt(*c, x, kCardY);
    }
    // An arrow is dimmed to 100 only at the end where it leads nowhere: next on card 8, back on
    // card 1.
    EXPECT_EQ((*findNode(state["nodes"], "Next_Btn"))["opacity"].number(), middle == 8 ? 100 : 255);
    EXPECT_EQ((*findNode(state["nodes"], "Back_Btn"))["opacity"].number(), middle == 1 ? 100 : 255);
}

TEST_F(LevelSelect, NextPagesThroughAllEightCardsAndBackReturns) {
    open();
    expectCarousel(app, 1);
    for (int k = 2; k <= 8; ++k) {
        SCOPED_TRACE("to card " + std::to_string(k));
        next();
        expectCarousel(app, k);
    }
    for (int k = 7; k >= 1; --k) {
        SCOPED_TRACE("back to card " + std::to_string(k));
        back();
        expectCarousel(app, k);
    }
    // Seven steps forward and seven back, with one sound for each tap.
    EXPECT_EQ(effects(), std::vector<std::string>(14, "Button.mp3"));
}

// A card's move in a slide.
struct Card_Move {
    // The card's number from 1, as `card()` takes it.
    int card;
    // Equal values describe a card that must stay where it is during the slide.
    float from, to;
};

// A slide's moves from an arrow's tap, each 1.0 s under a back-ease in-out.
std::vector<Row> Slide_Rows(double tapped, std::initializer_list<Card_Move> moves) {
    // The start of the move is left out; the rows begin a quarter of a second in.
    const std::vector<double> moments = {0.25, 0.5, 0.75, 1.0};
    std::vector<Row> rows;
    for (const Card_Move& move : moves) {
        rows = Joined({rows, Move_Rows(card(move.card), Property::X, touched(tapped), 1.0, move.from, move.to,
                                       Back_In_Out, moments)});
        // The height is checked along with the slide, which must run purely sideways.
        for (const double e : moments) rows.push_back({card(move.card), Property::Y, touched(tapped).After(e), kCardY});
    }
    return rows;
}

TEST_F(LevelSelect, ASlideEasesInAndOutOverOneSecond) {
    open();
    const double next = app.tap(kNextX, kArrowY);
    // Card 1 leaves to the left as card 2 comes in from the right, and card 3 stands for those
    // that must not move. The arrow's pulse takes 0.4 s and so runs within the slide; its rows
    // share the call to keep the clock going forward.
    app.expectRows(Joined({Slide_Rows(next, {{1, 512, -512}, {2, 1536, 512}, {3, 1536, 1536}}),
                           Pulse_Rows("Next_Btn", touched(next), kPressed)}));
    app.at(next + 1.0);  // the slide's lock is over

    // The same slide mirrored: card 2 goes back to the right and card 1 returns from the left.
    const double back = app.tap(kBackX, kArrowY);
    app.expectRows(Joined({Slide_Rows(back, {{1, -512, 512}, {2, 512, 1536}, {3, 1536, 1536}}),
                           Pulse_Rows("Back_Btn", touched(back), kPressed)}));
    expectCarousel(app, 1);
}

TEST_F(LevelSelect, ASlideLocksEveryControlForExactlyOneSecond) {
    open();
    const double tapped = app.tap(kNextX, kArrowY);
    EXPECT_TRUE(app.state()["touch_paused"].boolean());
    // Home is refused during the slide.
    app.tap(512, 50);
    // The last frame that is still locked; the next one, at exactly 1.0 s, has to be free.
    app.at(tapped + 1.0 - 1.0 / 60);
    EXPECT_TRUE(app.state()["touch_paused"].boolean());
    app.at(tapped + 1.0);
    EXPECT_FALSE(app.state()["touch_paused"].boolean());
    // One sound and index 1 belong to the arrow alone, so the tap on home left no trace.
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_EQ(cardIndex(), 1);
    // Two more seconds would bring out a tap on home that was merely postponed.
    app.at(tapped + 3);
    EXPECT_EQ(app.scene(), "Level_Screen");
    // The same tap now works, which shows that the lock refused it before and not the place.
    app.tap(512, 50);
    EXPECT_EQ(effects().size(), 2u);
    EXPECT_EQ(app.outgoingName(), "Level_Screen");
}

// The slide's lock holds from the first touch on, also for a second finger
// that arrives in the same frame.
TEST_F(LevelSelect, TwoFingersOnNextSlideOneCard) {
    open();
    // Uses the driver directly, since `App::tap` presses and lifts a single finger. Both presses
    // are queued before the one `stepFrame()`, so they arrive together, 20 to either side of the
    // arrow's middle.
    app.driver.down({kNextX - 20, kArrowY}, 0);
    app.driver.down({kNextX + 20, kArrowY}, 1);
    app.driver.stepFrame();
    app.driver.up({kNextX - 20, kArrowY}, 0);
    app.driver.up({kNextX + 20, kArrowY}, 1);
    app.driver.wait(1.0);
    expectCarousel(app, 2);
    // The second finger makes no sound either: the first press had already locked the controls.
    EXPECT_EQ(effects().size(), 1u);
}

TEST_F(LevelSelect, BackOnTheFirstCardOnlySoundsAndPulses) {
    open();
    const double tapped = app.tap(kBackX, kArrowY);
    Value state = app.state();
    EXPECT_EQ(state["Card_Index"].number(), 0);
    // No slide starts, so no lock is set.
    EXPECT_FALSE(state["touch_paused"].boolean());
    EXPECT_EQ(effects(), std::vector<std::string>{"Button.mp3"});
    app.expectRows(Pulse_Rows("Back_Btn", touched(tapped), kPressed));
    // The rows have moved the clock past the pulse, and the cards have still not moved.
    expectCarousel(app, 1);
}

TEST_F(LevelSelect, NextOnTheLastCardOnlySoundsAndPulses) {
    open();
    for (int k = 2; k <= 8; ++k) next();
    const double tapped = app.tap(kNextX, kArrowY);
    EXPECT_FALSE(app.state()["touch_paused"].boolean());
    // 0.2 s is the lowest point of the pulse, where the scale is 0.9.
    app.afterTap(tapped, 0.2);
    expectScale(app.node("Next_Btn"), 0.9f, 0.9f);
    app.at(tapped + 1.0);
    expectCarousel(app, 8);
    // Seven slides to reach card 8 plus this one tap.
    EXPECT_EQ(effects().size(), 8u);
}

TEST_F(LevelSelect, ALockedCardIgnoresTapsCompletely) {
    open();
    // Brings card 2 to the middle. Without a stored flag it is locked, yet the arrows still page
    // to it.
    next();
    const std::size_t before = effects().size();
    const double tapped = app.tap(kMiddleX, kCardY);
    app.afterTap(tapped, 0.2);
    // An accepted tap would have shrunk the card to 1.1 by this moment.
    expectScale(app.node(card(2)), 1.2f, 1.2f);
    app.at(tapped + 1.0);
    EXPECT_EQ(app.scene(), "Level_Screen");
    EXPECT_EQ(app.outgoingName(), "");
    EXPECT_EQ(effects().size(), before);
    // The one command comes from building the level select; the tap adds none.
    EXPECT_EQ(app.driver.host().commands().size(), 1u);
}

TEST_F(LevelSelect, TheFirstCardOpensLevelOneWithYupiAndAPulse) {
    open();
    const double tapped = app.tap(kMiddleX, kCardY);
    EXPECT_EQ(effects(), std::vector<std::string>{"yupi.mp3"});
    // The new scene is already the running one when the tap returns. The level select, with its
    // card, can be reached only as the outgoing scene until the fade ends.
    EXPECT_EQ(app.scene(), "Level_Screen_1");
    // Shrinks a little under the fade, then back to its resting 1.2.
    app.expectOutgoingRows(Pulse_Rows(card(1), touched(tapped), {0.2, 1.2, 1.1, 1.2}));
    app.afterTap(tapped, 0.5);
    EXPECT_EQ(app.outgoingName(), "");
}

class OpenCard : public LevelSelect, public testing::WithParamInterface<int> {};

TEST_P(OpenCard, LeadsToItsLevelThroughAHalfSecondFade) {
    const int level = GetParam();
    // Card 1 has no flag of its own, so the keys start at level 2.
    for (int n = 2; n <= 8; ++n) app.driver.storeValue(app::unlockKey(n), 1);
    open();
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(app.node(card(n))["opacity"].number(), 255) << n;
    // Pages level - 1 times: not at all for level 1, seven times for level 8.
    for (int k = 2; k <= level; ++k) next();
    const std::size_t before = effects().size();
    const double tapped = app.tap(kMiddleX, kCardY);
    ASSERT_EQ(effects().size(), before + 1);
    EXPECT_EQ(effects().back(), "yupi.mp3");
    EXPECT_EQ(app.scene(), "Level_Screen_" + std::to_string(level));
    // One frame before the end the old scene must still be there, and at 0.5 s it must be gone.
    // Together the two checks fix the length of the fade.
    app.afterTap(tapped, 0.5 - kFrame);
    EXPECT_EQ(app.outgoingName(), "Level_Screen");
    app.afterTap(tapped, 0.5);
    EXPECT_EQ(app.outgoingName(), "");
    EXPECT_EQ(app.scene(), "Level_Screen_" + std::to_string(level));
}

// The upper end is left out, so this runs levels 1 to 8.
INSTANTIATE_TEST_SUITE_P(Levels, OpenCard, testing::Range(1, 9));

TEST_F(LevelSelect, StoredOneOpensCardThree) {
    open({{"LEVEL_UNLOCK_3_KEY", 1}});
    EXPECT_EQ(app.node(card(3))["opacity"].number(), 255);
    // Card 2 keeps its lock: a flag opens its own card and not those before it.
    EXPECT_EQ(app.node(card(2))["opacity"].number(), 150);
    next();
    next();
    const double tapped = app.tap(kMiddleX, kCardY);
    // A little beyond the half-second fade, so the level stands alone.
    app.at(tapped + 0.6);
    EXPECT_EQ(app.scene(), "Level_Screen_3");
}

// Only exactly 1 opens a level.
class StoredValue : public LevelSelect, public testing::WithParamInterface<int> {};

TEST_P(StoredValue, OtherThanOneKeepsCardThreeLocked) {
    open({{"LEVEL_UNLOCK_3_KEY", GetParam()}});
    // The value is loaded unchanged, so the lock comes from the comparison with 1 and not from a
    // value lost on the way.
    EXPECT_EQ(app.state()["LEVEL_UNLOCK_3"].number(), GetParam());
    EXPECT_EQ(app.node(card(3))["opacity"].number(), 150);
    next();
    next();
    const std::size_t before = effects().size();
    const double tapped = app.tap(kMiddleX, kCardY);
    app.at(tapped + 1.0);
    EXPECT_EQ(app.scene(), "Level_Screen");
    EXPECT_EQ(effects().size(), before);
}

// Zero, the neighbour above, a negative number and the ends of the int range would each expose a
// looser test such as "not zero" or "at least 1".
INSTANTIATE_TEST_SUITE_P(Values, StoredValue, testing::Values(0, 2, -1, 1000000000, INT_MAX, INT_MIN));

TEST_F(LevelSelect, HomeSqueezesAlongXAndLeadsToTheTitle) {
    open();
    const double tapped = app.tap(512, 50);
    // Home uses the sound of the arrows, while an opened card plays yupi.mp3.
    EXPECT_EQ(effects(), std::vector<std::string>{"Button.mp3"});
    EXPECT_EQ(app.scene(), "HelloWorld");
    EXPECT_EQ(app.outgoingName(), "Level_Screen");
    // A new title, from the start of its time line.
    expectAt(app.node("Title_Sprite"), 312, 1218);
    // The pair gives the scale for x and y at the low point: x shrinks to 0.8 while y stays at 1.
    app.expectOutgoingRows(Pulse_Rows("Home_Btn", touched(tapped), {0.2, 1, {0.8, 1}, 1}));
    app.afterTap(tapped, 0.5);
    EXPECT_EQ(app.outgoingName(), "");
}

TEST_F(LevelSelect, EveryBuildSendsLoadingChartboostAndStartsAtCardOne) {
    open();
    EXPECT_EQ(app.driver.host().commands(), std::vector<std::string>{"LoadingChartboost"});
    next();
    next();
    const double home = app.tap(512, 50);
    // Waits out the fade and then the new title's whole entry, because the play button has to be
    // in place for the next tap.
    app.at(home + 0.6 + test_support::kTitle_Ready);
    const double rebuilt = app.tap(512, 175);
    // Checked right after the tap: the command goes out with the build and does not wait for the
    // cards to arrive.
    EXPECT_EQ(app.driver.host().commands(), (std::vector<std::string>{"LoadingChartboost", "LoadingChartboost"}));
    app.at(rebuilt + test_support::kLevel_Select_Ready);
    EXPECT_EQ(app.scene(), "Level_Screen");
    // The two slides of the first visit are forgotten, as the index belongs to the scene and
    // starts again at 0.
    expectCarousel(app, 1);
}

TEST_F(LevelSelect, AFlagSetSinceTheLastVisitOpensItsCardAtTheNextBuild) {
    open();
    // As the results step of level 1 does it: memory and store together.
    app::LEVEL_UNLOCK_2 = 1;
    // A card's opacity is decided when the scene is built, so a change of the flag does not reach
    // the cards already on screen.
    EXPECT_EQ(app.node(card(2))["opacity"].number(), 150) << "fixed at the build";
    const double home = app.tap(512, 50);
    app.at(home + 0.6 + test_support::kTitle_Ready);
    const double rebuilt = app.tap(512, 175);
    app.at(rebuilt + test_support::kLevel_Select_Ready);
    EXPECT_EQ(app.node(card(2))["opacity"].number(), 255);
    next();
    const double tapped = app.tap(kMiddleX, kCardY);
    app.at(tapped + 0.6);
    EXPECT_EQ(app.scene(), "Level_Screen_2");
}

TEST_F(LevelSelect, ArrowsReachableBeforeCardOneHasArrived) {
    app.at(test_support::kTitle_Ready);
    built = app.tap(512, 175);
    // The next arrow crosses from the left edge to the right side from 1.5 s on.
    app.at(built + 1.95);
    const Value arrow = app.node("Next_Btn");
    // Makes sure that the arrow has come well into view before it is tapped.
    ASSERT_GT(arrow["x"].number(), 60);
    // Taps where the arrow is now and not at `kNextX`, which it has yet to reach.
    app.tap(static_cast<float>(arrow["x"].number()), kArrowY);
    EXPECT_EQ(cardIndex(), 1);
    // Leaves time for both the entry moves and the slide. Card 1 must then rest at -512 and at its
    // full height of 400, so the slide did not cut its fall short.
    app.at(built + 4);
    expectCarousel(app, 2);
}

TEST_F(LevelSelect, WithMusicOffEveryReactionIsSilent) {
    open();
    // Switched off after `open()`, because a launch turns music on again.
    app::MUSIC = 0;
    // The four taps cover a slide each way, a back tap on the first card and the opening of a
    // level.
    next();
    back();
    app.tap(kBackX, kArrowY);
    app.tap(kMiddleX, kCardY);
    EXPECT_TRUE(effects().empty());
    // The flag silences the sounds but leaves the controls working.
    EXPECT_EQ(app.scene(), "Level_Screen_1");
}

TEST_F(LevelSelect, TouchEndLogsThePoint) {
    open();
    // A point away from the controls. Both fractions are exact in binary, so the six printed
    // decimals come out without rounding.
    app.tap(300.5f, 700.25f);
    const auto lines = app.gameLog();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "x==>300.500000,y==>700.250000");
    const Value state = app.state();
    // The layer keeps the point as well as logging it, with x at index 0 and y at index 1.
    EXPECT_NEAR(state["Touch_Pos"][0].number(), 300.5, 1e-3);
    EXPECT_NEAR(state["Touch_Pos"][1].number(), 700.25, 1e-3);
}

}  // namespace
}  // namespace app_test
