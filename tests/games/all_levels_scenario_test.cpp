// The eight levels played in turn (tests/scenarios/all_levels.txt, the run
// the benchmarks measure) inside the test process: over the whole run every
// content file is read and decoded exactly once, however often its screen
// comes back. all_levels_playthrough_test.cpp checks the unlocks of the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/content_files.h"
#include "engine/core/format.h"
#include "engine/core/services.h"
#include "engine/core/start_hook.h"
#include "engine/driver/driver.h"
#include "engine/sdl/offscreen_backend.h"
#include "support/json.h"

namespace {

using test_json::Value;

std::string readScenario() {
    std::ifstream in(GAME_SOURCE_DIR "/tests/scenarios/all_levels.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AllLevelsScenario : public testing::Test {
protected:
    AllLevelsScenario() : driver_([] { game_app_init(nullptr); }, options(), engine::sdl::makeOffscreenBackend()) {}

    static engine::driver::DriverOptions options() {
        engine::driver::DriverOptions o;
        o.resourcesDir = GAME_SOURCE_DIR "/resources";
        o.requiredContent = app::contentFiles();
        return o;
    }

    // Runs the scenario; its dumps, one per line.
    std::vector<Value> run() {
        std::ostringstream out, err;
        EXPECT_EQ(driver_.runScript(readScenario(), out, err), 0) << err.str();
        std::vector<Value> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) dumps.push_back(Value::parse(line));
        return dumps;
    }

    engine::driver::Driver driver_;
};

TEST_F(AllLevelsScenario, EveryContentFileIsDecodedExactlyOnce) {
    run();
    const auto& counts = engine::content().decodeCounts();
    const std::vector<std::string>& named = app::contentFiles();
    // The run went through every screen: each level's card was shown.
    for (int level = 1; level <= 8; ++level) {
        EXPECT_TRUE(counts.contains(engine::format("L%d_Select.png", level))) << "level " << level;
    }
    for (const auto& [file, count] : counts) {
        EXPECT_EQ(count, 1) << file;
        EXPECT_NE(std::find(named.begin(), named.end(), file), named.end()) << file << " is not a content file";
    }
}

}  // namespace
