// The determinism check: tests/scenarios/all_levels.txt played in the test
// process, its whole dump stream hashed and compared with the value committed
// in tests/scenarios/all_levels.hash. Any change of behaviour moves the hash;
// when one is meant, renew the value (README, "Tests"):
//
//   RENEW_ALL_LEVELS_HASH=1 build/tests/games_tests --gtest_filter='AllLevelsDeterminism.*'
//
// Both random sources start from fixed seeds, so draws beyond the script's
// queued ones repeat too.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

#include "app/content_files.h"
#include "engine/core/random.h"
#include "engine/core/start_hook.h"
#include "engine/driver/driver.h"
#include "engine/sdl/offscreen_backend.h"

namespace {

constexpr const char* kScenario = GAME_SOURCE_DIR "/tests/scenarios/all_levels.txt";
constexpr const char* kHashFile = GAME_SOURCE_DIR "/tests/scenarios/all_levels.hash";

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// FNV-1a, 64 bits, as 16 hex digits: enough to tell two dump streams apart.
std::string hashOf(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    std::ostringstream hex;
    hex << std::hex << std::setw(16) << std::setfill('0') << hash;
    return hex.str();
}

std::string playAllLevels() {
    engine::driver::DriverOptions options;
    options.resourcesDir = GAME_SOURCE_DIR "/resources";
    options.requiredContent = app::contentFiles();
    engine::driver::Driver driver([] { game_app_init(nullptr); }, options, engine::sdl::makeOffscreenBackend());
    std::srand(1);
    engine::seedRandom(1);
    std::ostringstream out, err;
    EXPECT_EQ(driver.runScript(readFile(kScenario), out, err), 0) << err.str();
    return out.str();
}

TEST(AllLevelsDeterminism, TheDumpStreamHashesToTheCommittedValue) {
    const std::string dumps = playAllLevels();
    ASSERT_FALSE(dumps.empty());
    const std::string hash = hashOf(dumps);
    if (std::getenv("RENEW_ALL_LEVELS_HASH") != nullptr) {
        std::ofstream(kHashFile, std::ios::binary) << hash << '\n';
        GTEST_SKIP() << "renewed " << kHashFile << ": " << hash;
    }
    std::string committed = readFile(kHashFile);
    while (!committed.empty() && (committed.back() == '\n' || committed.back() == '\r')) committed.pop_back();
    EXPECT_EQ(hash, committed) << "the all-levels run plays differently; if that is meant, renew the value";
}

TEST(AllLevelsDeterminism, TwoRunsInOneProcessDumpTheSame) { EXPECT_EQ(playAllLevels(), playAllLevels()); }

}  // namespace
