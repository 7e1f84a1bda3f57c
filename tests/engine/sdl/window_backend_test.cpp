// The driver on the desktop window, on SDL's dummy video and audio drivers:
// the same script gives the same dumps as headless, the app opens its own
// window, screenshots read the window's pixels, the mixer plays behind the
// recorder, and closing the window stops the run.

#include "engine/sdl/window_backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sstream>

#include <SDL.h>

#include "engine/support/demo_app.h"
#include "engine/core/director.h"
#include "engine/core/services.h"
#include "engine/program/command_line.h"
#include "engine/driver/driver.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/window_view.h"
#include "engine/sdl/offscreen_backend.h"
#include "engine/support/scoped_env.h"
#include "sdl_support.h"
#include "support/json.h"

namespace {

using engine::driver::Driver;
using engine::sdl::WindowBackend;
using engine_test::DemoResources;
using engine_test::ScopedEnv;
using engine_test::startDemo;
using test_json::Value;

// Every kind of line, the lifecycle and a touch that plays an effect.
constexpr const char* kScript =
    "screen 800 480\n"
    "store LEVEL_KEY 3\n"
    "draw 42\n"
    "wait 0.5\n"
    "dump\n"
    "down 100 100\n"
    "move 120 110\n"
    "up 120 110\n"
    "tap 640 284   # the start item: centre of 1280x768, 100 below\n"
    "wait 1\n"
    "background\n"
    "wait 0.5\n"
    "foreground\n"
    "dump\n";

// A Driver made in a test body is a local, so it is gone before this fixture's destructor resets
// the services and before the resources folder and the driver settings go.
class DriverWindowTest : public testing::Test {
protected:
    // Members are built before this body runs, so the folder already exists. This form of
    // copy_file throws when a sound is missing, which fails the test here instead of later in the
    // mixer.
    DriverWindowTest() {
        // The demo's music and click, so the mixer decodes real files.
        for (const char* sound : {"BG.mp3", "Button.mp3"}) {
            std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / sound,
                                       resources_.file(sound));
        }
    }
    ~DriverWindowTest() override {
        // The run leaves its store and host installed; later tests get the defaults.
        engine::setStore(nullptr);
        engine::setHost(nullptr);
    }

    // Null when no window could be opened, with the reason in the test's output. It uses EXPECT
    // because ASSERT can only stand in a function that returns void.
    static std::unique_ptr<WindowBackend> openWindow() {
        std::string reason;
        auto backend = WindowBackend::open(reason);
        EXPECT_NE(backend, nullptr) << reason;
        return backend;
    }

    struct Run {
        int status = -1;
        std::string out, err;
    };
    // The driver keeps its state between calls, so a second script carries on where the first
    // ended; only the two text streams start empty each time.
    Run run(Driver& driver, const std::string& script) {
        std::ostringstream out, err;
        Run r;
        r.status = driver.runScript(script, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    DemoResources resources_;
};

TEST_F(DriverWindowTest, TheSameScriptDumpsTheSameInTheWindowAsHeadless) {
    Run headless;
    {
        // This driver has to be gone before the next one starts: the store, the host and the
        // director are reached through globals, so two live runs would share them.
        Driver driver(startDemo, resources_.options(), engine::sdl::makeOffscreenBackend());
        headless = run(driver, kScript);
    }
    Driver driver(startDemo, resources_.options(), openWindow());
    const Run window = run(driver, kScript);

    ASSERT_EQ(headless.status, 0) << headless.err;
    ASSERT_EQ(window.status, 0) << window.err;
    EXPECT_EQ(window.err, "");
    // Compared as text, so the order of the fields and the format of the numbers have to agree
    // too.
    EXPECT_EQ(window.out, headless.out);
    std::istringstream lines(window.out);
    std::string first, second;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    const Value before = Value::parse(first);
    const Value after = Value::parse(second);
    // The design height stays 768 and the width follows the screen: 768 * 800 / 480 = 1280.
    EXPECT_EQ(before["Visible_Size"][0].number(), 1280);
    EXPECT_EQ(before["store"]["LEVEL_KEY"].number(), 3);
    EXPECT_EQ(after["Play_State"].number(), 1) << "the tap reached the start item";
    // The waits add up to 0.5 + 1 + 0.5 = 2.0 seconds, the one in the background included, and a
    // single 1/60 s frame comes on top.
    EXPECT_DOUBLE_EQ(after["time"].number(), 2.0 + 1 / 60.0);
    // The sounds are the game's calls, as headless ...
    ASSERT_GE(before["sounds"].size(), 2u);
    // onLaunch starts the music before it makes the scene, so that call leads the list.
    EXPECT_EQ(before["sounds"][0]["call"].string(), "music");
    // The click leads the second dump, so the calls already given in the first are not repeated.
    EXPECT_EQ(after["sounds"][0]["file"].string(), "Button.mp3");
    // ... and the mixer played them.
    auto* recorder = &driver.audio();
    // The driver's audio is a recorder with the real player behind it. The cast gives null for
    // another kind of player, and the ASSERT stops the test before the pointer is used.
    auto* mixer = dynamic_cast<engine::sdl::MixerAudio*>(recorder->playback());
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->isOpen());
    EXPECT_EQ(engine::content().decodeCounts().at("BG.mp3"), 1);
    EXPECT_EQ(engine::content().decodeCounts().at("Button.mp3"), 1);
    // Every frame was drawn, and still each picture was decoded once.
    for (const auto& [file, count] : engine::content().decodeCounts()) EXPECT_EQ(count, 1) << file;
}

TEST_F(DriverWindowTest, TheAppOpensItsWindowOfTheScreenSizeAndAScreenshotReadsItsPixels) {
    auto backend = openWindow();
    ASSERT_NE(backend, nullptr);
    // Taken before the move below: ownership passes to the driver, but the object stays where it
    // is, so the reference holds as long as the driver does.
    WindowBackend& window = *backend;
    Driver driver(startDemo, resources_.options(), std::move(backend));
    const std::string shot = resources_.file("shot.png");
    const Run r = run(driver, "screen 800 480\nwait 0.1\nscreenshot " + shot + "\n");
    ASSERT_EQ(r.status, 0) << r.err;

    ASSERT_NE(window.window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window.window()->window()), "Demo");
    EXPECT_EQ(engine::Director::get().view()->frameSize(), (engine::Size{800, 480}));
    // 0.1 s at 60 frames a second is 6; neither the screen line nor the screenshot adds one.
    EXPECT_EQ(driver.frames(), 6u);
    sdl_test::Image image(shot);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.width(), 800);
    EXPECT_EQ(image.height(), 480);
    // The box (80x10 units at (100, 200)) at 0.625 pixels a unit; black around it.
    EXPECT_EQ(image.at(62, 480 - 125), (sdl_test::Rgba{200, 80, 40, 255}));
    // Image rows count from the top and design units from the bottom, hence 480 minus the height.
    // The box is at 100 * 0.625 = 62.5 across and 200 * 0.625 = 125 up, and only 10 * 0.625 = 6.25
    // pixels high, so 15 pixels further up is clear of it.
    EXPECT_EQ(image.at(62, 480 - 140), sdl_test::kBlack);

    // A new screen size after launch resizes the window.
    driver.screen(600, 600);
    // The new size holds at once, before another frame has run.
    EXPECT_EQ(engine::Director::get().view()->frameSize(), (engine::Size{600, 600}));
    ASSERT_EQ(run(driver, "wait 0.1\nscreenshot " + shot + "\n").status, 0);
    sdl_test::Image resized(shot);
    ASSERT_TRUE(resized.ok());
    EXPECT_EQ(resized.width(), 600);
    EXPECT_EQ(resized.height(), 600);

    const Run bad = run(driver, "screenshot " + resources_.file("no/such/folder/shot.png") + "\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("line 1: the screenshot could not be written"), std::string::npos) << bad.err;
}

TEST_F(DriverWindowTest, ClosingTheWindowStopsTheRunWithStatusOne) {
    Driver driver(startDemo, resources_.options(), openWindow());
    // Launching here rather than through the script lets the close wait in SDL's queue before the
    // script's first frame.
    ASSERT_TRUE(driver.launch());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    // A full wait of 1 would take 60 frames; the first one finds the close and the script ends on
    // that line.
    const Run r = run(driver, "wait 1\ndump\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "") << "the dump after the close never ran";
    EXPECT_NE(r.err.find("line 1: the window was closed"), std::string::npos) << r.err;
    EXPECT_TRUE(driver.stopped());
    EXPECT_EQ(driver.frames(), 1u) << "the frame that saw the close is the last";
    // A stopped driver stays stopped: a frame asked for directly is not counted, and another
    // script fails as well.
    driver.stepFrame();
    EXPECT_EQ(driver.frames(), 1u);
    EXPECT_EQ(run(driver, "dump\n").status, 1);
}

TEST_F(DriverWindowTest, WithoutADisplayNoWindowOpens) {
    // Replaces the fixture's dummy driver with a name SDL does not know, so video cannot start.
    ScopedEnv noVideo{"SDL_VIDEODRIVER", "no-such-display"};
    std::string reason;
    EXPECT_EQ(WindowBackend::open(reason), nullptr);
    EXPECT_NE(reason.find("cannot open a window"), std::string::npos) << reason;
}

struct GameRun {
    int status = -1;
    std::string out, err;
};

// Takes the command line's way in, with no program name in args, so the options are parsed and the
// window is opened and closed within this one call.
GameRun runGame(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    GameRun r;
    r.status = engine::program::runGame(args, {startDemo, {}, engine_test::kDemoStoreFile}, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST_F(DriverWindowTest, AScriptWithoutHeadlessPlaysInTheWindowOfTheSizeGiven) {
    const std::string script = resources_.file("script.txt");
    engine_test::writeFile(script, "wait 0.5\ndump\n");
    const GameRun r = runGame({"--script", script, "--size", "800x480", "--resources", resources_.dir()});
    ASSERT_EQ(r.status, 0) << r.err;
    const Value state = Value::parse(r.out);
    EXPECT_EQ(state["scene"].string(), "DemoLayer");
    EXPECT_EQ(state["Visible_Size"][0].number(), 1280);
    EXPECT_EQ(engine::Director::get().view(), nullptr) << "the window is gone with the run";

    // A screen line comes after --size and wins.
    engine_test::writeFile(script, "screen 1024 512\ndump\n");
    const GameRun screen = runGame({"--script", script, "--size", "800x480", "--resources", resources_.dir()});
    ASSERT_EQ(screen.status, 0) << screen.err;
    // 768 * 1024 / 512 = 1536; had --size won, this would be 1280 again.
    EXPECT_EQ(Value::parse(screen.out)["Visible_Size"][0].number(), 1536);
}

TEST_F(DriverWindowTest, AScriptedWindowRunFailsClearly) {
    const std::string script = resources_.file("script.txt");
    engine_test::writeFile(script, "dump\n");
    const GameRun fullscreen = runGame({"--script", script, "--fullscreen", "--resources", resources_.dir()});
    // Status 2 stands for arguments that are refused, 1 for a run that could not go ahead. The
    // dummy driver is still set here, so the refusal is not about the display.
    EXPECT_EQ(fullscreen.status, 2);
    EXPECT_EQ(fullscreen.err.rfind("game: --fullscreen is not for a script", 0), 0u) << fullscreen.err;

    ScopedEnv noVideo{"SDL_VIDEODRIVER", "no-such-display"};
    const GameRun noDisplay = runGame({"--script", script, "--resources", resources_.dir()});
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_EQ(noDisplay.out, "");
    EXPECT_NE(noDisplay.err.find("run the script with --headless"), std::string::npos) << noDisplay.err;
}

// No display at all: SDL would fall back on a driver that shows nothing;
// unless a driver was asked for, that counts as no display, said in one
// line that names --headless, for a script and for the desktop alike.
TEST_F(DriverWindowTest, WithNoDisplayAWindowRunStopsWithOneLineNamingHeadless) {
    ScopedEnv display{"DISPLAY", nullptr};
    ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
    // The fixture asked for the dummy driver by name; that request has to be withdrawn, or a
    // window would open.
    ScopedEnv driver{"SDL_VIDEODRIVER", nullptr};
    const auto gameLines = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // Keeps the lines that begin with the game's own prefix, so output from libraries does
            // not upset the count. Comparing with a list of one then proves that the message comes
            // exactly once.
            if (line.rfind("game:", 0) == 0) lines.push_back(line);
        }
        return lines;
    };
    const std::string script = resources_.file("run.txt");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // run reads it.
    std::ofstream(script) << "dump\n";
    const GameRun scripted = runGame({"--script", script, "--resources", resources_.dir()});
    EXPECT_EQ(scripted.status, 1);
    EXPECT_EQ(scripted.out, "");
    EXPECT_EQ(gameLines(scripted.err),
              std::vector<std::string>{"game: there is no display to open a window on; run the script with --headless"});

    // Without a script the message goes to the process's stderr and not to the stream passed in,
    // so it has to be captured there.
    testing::internal::CaptureStderr();
    const GameRun desktop = runGame({"--resources", resources_.dir()});
    const std::string desktopErr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(desktop.status, 1);
    EXPECT_EQ(gameLines(desktopErr), std::vector<std::string>{"game: there is no display to open a window on; run "
                                                              "the game with --headless (see --help)"});

    // Asked for by name, the same driver opens.
    ScopedEnv dummy{"SDL_VIDEODRIVER", "dummy"};
    std::string reason;
    EXPECT_NE(WindowBackend::open(reason), nullptr) << reason;
}

}  // namespace
