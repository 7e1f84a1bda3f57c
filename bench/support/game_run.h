#pragma once
// The real game on the headless driver, with its own content, for the
// benchmarks: opened to a scene as a player opens it (the tests' way, see
// tests/support/open_level.h), or driven through the all-levels scenario
// (tests/scenarios/all_levels.txt).

#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/driver.h"

namespace bench {

// The all-levels scenario and its parts, cut where a blank line and a
// comment start a section.
struct Scenario {
    std::string whole;
    std::string opening;              // launch to the title's play-button tap
    std::vector<std::string> levels;  // level N's part at [N - 1]: card to results to home
    std::string closing;              // back at the level select
};
const Scenario& allLevelsScenario();

class GameRun {
public:
    // `checkContent`: launching looks for every content file the game names,
    // as the executable does.
    explicit GameRun(bool checkContent = true);

    engine::driver::Driver& driver() { return driver_; }

    // Script lines through the driver; dumps are made and thrown away.
    // False when the driver refused the script.
    bool run(std::string_view script);

    // Launch to the title, settled (its moves over).
    void openTitle();
    // The title's play button to the level select, settled.
    void openLevelSelect();
    // The level select paged to the card, the card, the start tap, and
    // frames until the level's input is open (`Play_State` 1). False if it
    // never opened.
    bool openLevel(int level);

    // The running layer's class, or empty.
    std::string scene() const;
    // An int field of the running layer as dumps list it; `fallback` if absent.
    int field(const std::string& name, int fallback = -1) const;

private:
    engine::driver::Driver driver_;
};

}  // namespace bench
