/*
 * Runs the game on an offscreen backend for the benchmarks, stepping it through a driver. The open
 * methods bring it to the title, the level select or a level in play, after which scene and field
 * read its state. Separately, allLevelsScenario loads a script and cuts it into an opening, level
 * sections and a closing part.
 */
#include "bench/support/game_run.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/globals.h"
#include "engine/core/layer.h"
#include "engine/core/start_hook.h"
#include "engine/sdl/offscreen_backend.h"
#include "support/field_probe.h"
#include "support/level_session.h"
#include "support/open_level.h"

namespace bench {
namespace {

constexpr int kMaxFramesToInput = 5 * 60;

engine::driver::DriverOptions options(bool checkContent) {
    engine::driver::DriverOptions o = test_support::Game_Options();
    if (!checkContent) o.requiredContent.clear();
    return o;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that did not open; an empty file passes and gives an empty string.
    if (!in) throw std::runtime_error("cannot read " + path);
    return text.str();
}

// Sections start after a blank line with a comment; a level's with
// "# Level N:".
Scenario cut(std::string whole) {
    // "A\n\n# Level 1:\nB\n\n# End\nC" gives the opening "A", one level "\n\n# Level 1:\nB" and
    // the closing "\n\n# End\nC". Sections keep their leading blank line, and without a marker the
    // opening is the whole text.
    Scenario s;
    const std::string marker = "\n\n# ";
    std::size_t at = whole.find(marker);
    s.opening = whole.substr(0, at);
    while (at != std::string::npos) {
        const std::size_t next = whole.find(marker, at + 1);
        std::string section = whole.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (section.rfind(marker + "Level ", 0) == 0) {
            s.levels.push_back(std::move(section));
        } else {
            s.closing += section;
        }
        at = next;
    }
    s.whole = std::move(whole);
    return s;
}

}  // namespace

const Scenario& allLevelsScenario() {
    // Read once, on the first call; if that throws, the next call tries again.
    static const Scenario scenario = cut(readFile(GAME_SOURCE_DIR "/tests/scenarios/all_levels.txt"));
    return scenario;
}

GameRun::GameRun(bool checkContent) : driver_([] { game_app_init(nullptr); }, options(checkContent), engine::sdl::makeOffscreenBackend()) {}

bool GameRun::run(std::string_view script) {
    // A stream without a buffer drops what is written to it.
    std::ostream discard(nullptr);
    std::ostringstream errors;
    return driver_.runScript(script, discard, errors) == 0;
}

void GameRun::openTitle() {
    driver_.launch();
    driver_.wait(test_support::kTitle_Ready);
}

void GameRun::openLevelSelect() {
    test_support::Open_Level_Select(driver_);
    test_support::Settle_Level_Select(driver_);
}

bool GameRun::openLevel(int level) {
    // The unlock value has to be in the store before the level is opened; level 1 is opened
    // without one.
    if (level > 1) driver_.storeValue(app::unlockKey(level), 1);
    try {
        test_support::Open_Level(driver_, level);
    } catch (const std::runtime_error&) {
        return false;
    }
    driver_.tap({512, 185});
    for (int frame = 0; frame < kMaxFramesToInput; ++frame) {
        driver_.stepFrame();
        // Returns on the very frame that reaches this state, so a measurement starts there; after
        // 300 frames without it the result is false.
        if (field("Play_State") == 1) return true;
    }
    return false;
}

std::string GameRun::scene() const { return test_support::Running_Scene(driver_); }

int GameRun::field(const std::string& name, int fallback) const {
    const engine::Layer* layer = driver_.layer();
    if (!layer) return fallback;
    return test_support::Field_Probe(*layer).integer_or(name, fallback);
}

}  // namespace bench
