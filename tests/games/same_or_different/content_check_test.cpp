// Level 2's pictures and sound are checked at launch: a resources folder
// without one of them stops the game before anything runs, naming the file.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/start_hook.h"
#include "engine/sdl/offscreen_backend.h"
#include "session.h"
#include "support/linked_resources.h"

namespace same_or_different_test {
namespace {

using test_support::Linked_Resources;

TEST(SameOrDifferentContent, LaunchNamesTheMissingFileOfTheLevel) {
    for (const char* file : {"write_btn.png", "close_btn.png", "L2_circle_circle.png", "L2_star_circle.png",
                             "close_sign.png", "no_no_no.mp3"}) {
        SCOPED_TRACE(file);
        // The resources without that file.
        const Linked_Resources resources([&](const std::string& name) { return name == file ? "" : name; });
        engine::driver::Driver driver([] { game_app_init(nullptr); }, Game_Options(resources.path()), engine::sdl::makeOffscreenBackend());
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
