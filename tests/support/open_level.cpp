/*
 * Drives the game from launch into a level with taps and timed waits, checking the running
 * screen's class after scene changes. Each step counts on the clock standing where the one before
 * left it, so Enter_Card must come straight after Open_Level_Select.
 */
#include "support/open_level.h"

#include <stdexcept>
#include <string>

#include "support/field_probe.h"

namespace test_support {

namespace {
// A tap on design point (x, y) of the running screen; its touch-up is
// handled in the next frame, which runs.
void Tap_Design(engine::driver::Driver& driver, float x, float y) {
    if (!driver.layer()) throw std::runtime_error("no screen runs");
    const Field_Probe screen(*driver.layer());
    // The scales are read anew for each tap, from the screen then running: with a Scale_X of 0.5,
    // design x 512 is tapped at 256.
    driver.tap({x * screen.number("Scale_X"), y * screen.number("Scale_Y")});
    driver.stepFrame();
}

void Expect_Scene(const engine::driver::Driver& driver, const std::string& expected) {
    const std::string running = Running_Scene(driver);
    if (running != expected) throw std::runtime_error("no " + expected + " but '" + running + "'");
}
}  // namespace

std::string Running_Scene(const engine::driver::Driver& driver) {
    const engine::Layer* running = driver.layer();
    return running ? running->className() : "";
}

void Open_Level_Select(engine::driver::Driver& driver) {
    if (!driver.launch()) throw std::runtime_error("the app did not launch");
    driver.wait(kTitle_Ready);
    Tap_Design(driver, 512, 175);
    driver.wait(kFade);
    Expect_Scene(driver, "Level_Screen");
}

// Open_Level_Select has already spent kFade of the entrance, which leaves 2.6 - 0.55 = 2.05 s.
void Settle_Level_Select(engine::driver::Driver& driver) { driver.wait(kLevel_Select_Ready - kFade); }

void Enter_Card(engine::driver::Driver& driver, int level) {
    Settle_Level_Select(driver);
    // Card 1 starts in the middle, so level 3 takes two arrow taps and level 1 none.
    for (int card = 1; card < level; ++card) {
        Tap_Design(driver, 924, 90);
        driver.wait(kSlide);
    }
    Tap_Design(driver, 512, 400);
    driver.wait(kFade);
}

void Open_Level(engine::driver::Driver& driver, int level) {
    Open_Level_Select(driver);
    Enter_Card(driver, level);
    Expect_Scene(driver, "Level_Screen_" + std::to_string(level));
}

}  // namespace test_support
