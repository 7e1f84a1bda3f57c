// Level 2's pictures and sound are checked at launch: a resources folder
// without one of them stops the game before anything runs, naming the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/start_hook.h"
#include "same_or_different_session.h"

namespace same_or_different_test {
namespace {

namespace fs = std::filesystem;

// A copy of the resources folder, as links, without one file.
class Resources_Without {
public:
    explicit Resources_Without(const std::string& missing)
        : dir_(fs::temp_directory_path() / ("same_or_different_" + std::to_string(::getpid()) + "_" + missing)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(GAME_SOURCE_DIR "/resources")) {
            if (entry.path().filename() != missing) fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        }
    }
    ~Resources_Without() { fs::remove_all(dir_); }
    Resources_Without(const Resources_Without&) = delete;
    Resources_Without& operator=(const Resources_Without&) = delete;

    std::string path() const { return dir_.string(); }

private:
    fs::path dir_;
};

TEST(SameOrDifferentContent, LaunchNamesTheMissingFileOfTheLevel) {
    for (const char* file : {"write_btn.png", "close_btn.png", "L2_circle_circle.png", "L2_star_circle.png",
                             "close_sign.png", "no_no_no.mp3"}) {
        SCOPED_TRACE(file);
        const Resources_Without resources(file);
        engine::headless::Driver driver([] { game_app_init(nullptr); }, Game_Options(resources.path()));
        EXPECT_FALSE(driver.launch());
        ASSERT_EQ(driver.log().size(), 1u);
        const std::string warning = driver.log()[0].text;
        EXPECT_NE(warning.find("1 of "), std::string::npos) << warning;
        EXPECT_NE(warning.find(std::string(" ") + file), std::string::npos) << warning;
        EXPECT_EQ(driver.layer(), nullptr) << "nothing runs";
    }
}

}  // namespace
}  // namespace same_or_different_test
