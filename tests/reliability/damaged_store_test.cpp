// The game on a damaged store file: each kind of damage gives one warning,
// reads as no unlocks, keeps the damaged file aside untouched, and the game
// runs: through the title and the level select into level 1 and to its end,
// whose unlock lands in a fresh store file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/app_fixture.h"
#include "engine/core/log.h"
#include "engine/support/temp_folder.h"
#include "game_view.h"
#include "support/permission_checks.h"
#include "app/store_file.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using engine_test::readFile;
using engine_test::writeFile;

const std::string kHeader = "# touch-game store 1\n";

struct DamagedStore {
    const char* label;
    // Puts the damage where the store file goes.
    std::function<void(const std::string& path)> make;
    // Words of the warning; null for a file that is not damaged.
    const char* problem;
    friend void PrintTo(const DamagedStore& d, std::ostream* out) { *out << d.label; }
};

std::function<void(const std::string&)> text(std::string content) {
    return [content](const std::string& path) { writeFile(path, content); };
}

std::string hugeStore() {
    std::string content = kHeader;
    for (int i = 0; content.size() <= (1u << 20); ++i) content += "LEVEL_UNLOCK_" + std::to_string(i) + "_KEY 1\n";
    return content;
}

class DamagedStoreGame : public testing::TestWithParam<DamagedStore> {
protected:
    std::vector<std::string> warnings(const engine::driver::Driver& driver) const {
        std::vector<std::string> lines;
        for (const auto& entry : driver.log()) {
            if (entry.tag == engine::kWarningTag) lines.push_back(entry.text);
        }
        return lines;
    }
    // What was set aside, if anything.
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            if (entry.path().filename().string().rfind("store.txt.damaged-", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    engine_test::TempFolder folder_;
    std::string path_ = folder_.file("store.txt");
};

TEST_P(DamagedStoreGame, WarnsReadsAsNoUnlocksKeepsTheFileAsideAndTheGameRuns) {
    const DamagedStore& damage = GetParam();
    damage.make(path_);
    const std::string original = fs::is_regular_file(path_) ? readFile(path_) : "";

    std::unique_ptr<app_test::App> game;
    {
        // As a player's account, so that no read permission holds for root too.
        const test_support::PermissionChecksApply asAPlayer;
        game = std::make_unique<app_test::App>(test_support::Game_Options(GAME_SOURCE_DIR "/resources", path_));
    }
    engine::driver::Driver& driver = game->driver;
    ASSERT_TRUE(driver.launch());
    const auto lines = warnings(driver);
    const Globals globals = readGlobals(*driver.app());

    if (!damage.problem) {
        EXPECT_TRUE(lines.empty()) << lines.front();
        EXPECT_TRUE(setAside().empty());
        EXPECT_EQ(globals.unlock[2], 2) << "read as it is, and so locked";
    } else {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path_ + " is damaged"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(damage.problem), std::string::npos) << lines[0];
        for (int level = 2; level <= 8; ++level) EXPECT_EQ(globals.unlock[level], 0) << "level " << level;
        EXPECT_TRUE(driver.store().all().empty());

        const auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];
        EXPECT_FALSE(fs::exists(path_));
        chmod(aside[0].c_str(), 0700);
        if (fs::is_directory(aside[0])) {
            EXPECT_EQ(readFile((aside[0] / "keep.txt").string()), "keep me");
        } else {
            EXPECT_EQ(readFile(aside[0].string()), original);
        }
    }

    // The game runs: level 1 from the level select, played to its end.
    game->openLevelSelect();
    game->tap(512, 400);
    game->at(driver.time() + 1);
    ASSERT_EQ(game->scene(), "Level_Screen_1");
    game->tap(512, 185);
    game->at(driver.time() + 65);
    EXPECT_EQ(readGlobals(*driver.app()).unlock[2], 1);
    EXPECT_EQ(engine::FileStore(path_, app::kStoreFile.header).getInteger("LEVEL_UNLOCK_2_KEY"), 1) << readFile(path_);
    if (damage.problem && !fs::is_directory(setAside()[0])) {
        EXPECT_EQ(readFile(setAside()[0].string()), original) << "the damaged file stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreGame,
    testing::Values(
        DamagedStore{"empty", text(""), "the file is empty"},
        DamagedStore{"truncated", text(kHeader + "LEVEL_UNLOCK_2_KEY 1\nLEVEL_UNLOCK_3_KEY 1"), "cut short"},
        DamagedStore{"binary_garbage", text(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x01\n", 20)),
                     "line 1 is not the store header"},
        DamagedStore{"duplicate_keys", text(kHeader + "LEVEL_UNLOCK_2_KEY 1\nLEVEL_UNLOCK_3_KEY 1\nLEVEL_UNLOCK_2_KEY 1\n"),
                     "line 4 repeats the key \"LEVEL_UNLOCK_2_KEY\""},
        DamagedStore{"value_out_of_range", text(kHeader + "LEVEL_UNLOCK_2_KEY 1\nLEVEL_UNLOCK_3_KEY 4294967297\n"),
                     "line 3 has a value out of the integer range"},
        DamagedStore{"huge", text(hugeStore()), "larger than 1 MiB"},
        DamagedStore{"directory",
                     [](const std::string& path) {
                         fs::create_directory(path);
                         writeFile(path + "/keep.txt", "keep me");
                     },
                     "it is a folder, not a file"},
        DamagedStore{"no_read_permission",
                     [](const std::string& path) {
                         writeFile(path, kHeader + "LEVEL_UNLOCK_2_KEY 1\n");
                         chmod(path.c_str(), 0);
                     },
                     "Permission denied"},
        // Not damage: a value other than 1 reads as it is and keeps its level locked.
        DamagedStore{"unlock_of_two", text(kHeader + "LEVEL_UNLOCK_2_KEY 2\n"), nullptr}),
    [](const testing::TestParamInfo<DamagedStore>& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace reliability
