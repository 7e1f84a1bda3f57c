// The unlock flags in a real store file: read at launch, and a damaged file.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>

#include "app/globals.h"
#include "app_fixture.h"
#include "engine/core/log.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// Launches the game on a real store file and checks which unlock flags it reads. Each test gets a
// temporary folder named after the process and the test, so parallel runs do not share a file; it
// is cleared before the test and removed after it. The file is filled either through the store of
// an earlier run or with raw bytes written before the launch.
class StoreFile : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("app-store-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path() const { return (folder_ / "store.txt").string(); }
    // The game's options with the store in that file.
    engine::driver::DriverOptions options() const {
        return test_support::Game_Options(GAME_SOURCE_DIR "/resources", path());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // launch reads it. Binary mode keeps the bytes unchanged.
    void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }

    fs::path folder_;
};

TEST_F(StoreFile, FlagsWrittenThroughTheStoreAreReadAtTheNextLaunch) {
    {
        App first(options());
        ASSERT_TRUE(first.driver.launch());
        first.driver.store().setInteger(app::unlockKey(3), 1);
        first.driver.store().setInteger(app::unlockKey(8), 1);
        // Asserted so that a failed write shows up here and not as a wrong flag in the second run.
        ASSERT_TRUE(first.driver.store().flush());
    }
    App second(options());
    ASSERT_TRUE(second.driver.launch());
    // Level 2 was not written, and a key absent from the store reads as 0.
    EXPECT_EQ(app::LEVEL_UNLOCK_2, 0);
    EXPECT_EQ(app::LEVEL_UNLOCK_3, 1);
    EXPECT_EQ(app::LEVEL_UNLOCK_8, 1);
}

TEST_F(StoreFile, ADamagedFileWarnsLocksEveryLevelButTheFirstAndTheGameRuns) {
    // The first line looks like a flag set to 1, yet level 2 is expected to be locked as well: one
    // damaged line costs the whole file.
    write("LEVEL_UNLOCK_2_KEY 1\n\x01\x02 garbage \xff\n");
    App app(options());
    ASSERT_TRUE(app.driver.launch());
    int warnings = 0;
    for (const auto& entry : app.driver.log()) warnings += entry.tag == engine::kWarningTag;
    EXPECT_GE(warnings, 1);
    for (int level = 2; level <= 8; ++level) EXPECT_EQ(app::unlockFlag(level), 0) << level;

    const double built = app.openLevelSelect();
    EXPECT_GT(built, 0);
    EXPECT_EQ(app.node("Level_Card[1]")["opacity"].number(), 255);
    // Opacity 150 marks a locked card; the first card has no flag in these loops and stays at 255.
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(app.node("Level_Card[" + std::to_string(n) + "]")["opacity"].number(), 150);
    const double tapped = app.tap(512, 400);
    app.at(tapped + 0.6);
    EXPECT_EQ(app.scene(), "Level_Screen_1");
}

}  // namespace
}  // namespace app_test
