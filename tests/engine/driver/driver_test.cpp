/*
 * Runs a small demo game through the driver on an offscreen backend and checks what comes out: the
 * app's record of its calls, the layer's fields, the host's commands, the sounds, the log and the
 * JSON dumps. Input goes in through the driver's methods or a script, and a step that needs the
 * app launches it. Touches are queued at scene points and reach the layer when a frame runs, so
 * the tests step a frame before they look for a touch-up. Time is counted in frames of 1/60
 * second, which makes the expected counts exact.
 */
#include "engine/driver/driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/support/demo_app.h"
#include "engine/core/director.h"
#include "engine/core/random.h"
#include "engine/sdl/offscreen_backend.h"
#include "support/json.h"
#include "engine/support/temp_folder.h"

namespace {

using engine::TouchPhase;
using engine::driver::Driver;
using engine_test::demoApp;
using engine_test::demoLayer;
using engine_test::DemoResources;
using engine_test::startDemo;
using test_json::Value;

class DriverTest : public testing::Test {
protected:
    engine_test::DemoLayer& layer() { return *demoLayer(driver_); }
    // The menu's start item: its callback runs at the touch-up, a frame after the down.
    void pressStart() {
        // (512, 284) lies 100 below the centre of the default 1024x768 scene. The tap itself runs
        // the frame of the down and launches the app if need be.
        driver_.tap({512, 284});
        driver_.stepFrame();
    }

    // Declared before driver_, which takes its options from here, so it is built first and
    // destroyed last.
    DemoResources resources_;
    Driver driver_{startDemo, resources_.options(), engine::sdl::makeOffscreenBackend()};
};

TEST_F(DriverTest, LaunchRunsTheHookTheSurfaceRequestAndLaunchWithAViewOfTheScreen) {
    int hooks = 0;
    Driver driver([&] { ++hooks; startDemo(); }, resources_.options(), engine::sdl::makeOffscreenBackend());
    driver.screen(800, 480);
    EXPECT_FALSE(driver.isLaunched());
    EXPECT_EQ(hooks, 0) << "nothing runs before launch";
    ASSERT_TRUE(driver.launch());
    ASSERT_TRUE(driver.launch()) << "a second launch changes nothing";
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(demoApp()->calls, (std::vector<std::string>{"surface", "launch"}));
    EXPECT_EQ(demoApp()->viewAtLaunch, (engine::Size{800, 480}));
    EXPECT_EQ(demoLayer(driver)->Visible_Size, (engine::Size{1280, 768}));
}

TEST_F(DriverTest, LinesThatNeedTheAppLaunchIt) {
    // No launch call here: the wait launches the app and then runs 0.5 * 60 = 30 frames.
    driver_.wait(0.5);
    EXPECT_TRUE(driver_.isLaunched());
    EXPECT_EQ(driver_.frames(), 30u);
}

TEST_F(DriverTest, WaitRunsTheNearestWholeNumberOfFrames) {
    driver_.launch();
    // Seconds times 60, rounded: 0.008 gives 0.48 and no frame, 0.01 gives 0.6 and one, 0.025
    // gives 1.5 and two.
    const std::pair<double, std::uint64_t> cases[] = {{0, 0}, {0.008, 0}, {0.01, 1}, {0.025, 2}, {1.5, 90}, {2.2, 132}};
    for (const auto& [seconds, frames] : cases) {
        const std::uint64_t before = driver_.frames();
        const std::uint64_t directorBefore = engine::Director::get().frameCount();
        driver_.wait(seconds);
        EXPECT_EQ(driver_.frames() - before, frames) << seconds;
        EXPECT_EQ(engine::Director::get().frameCount() - directorBefore, frames) << seconds;
    }
    // The clock adds up whole frames, not the seconds asked for: 1 + 2 + 90 + 132 = 225 frames
    // make 3.75 s, while the waits sum to 3.743 s.
    EXPECT_DOUBLE_EQ(driver_.time(), 225 / 60.0);
}

TEST_F(DriverTest, TouchesReachTheLayerAtTheirScenePointAtTheNextFrame) {
    Driver driver(startDemo, resources_.options(), engine::sdl::makeOffscreenBackend());
    driver.screen(1920, 1080);  // visible 1366x768: view and scene points differ
    driver.down({300, 400}, 2);
    EXPECT_TRUE(demoLayer(driver)->touches.empty()) << "delivered at the next frame";
    driver.stepFrame();
    driver.move({310.5f, 380}, 2);
    driver.up({320, 0}, 2);
    driver.stepFrame();
    const auto& touches = demoLayer(driver)->touches;
    ASSERT_EQ(touches.size(), 3u);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    const engine::Vec2 points[] = {{300, 400}, {310.5f, 380}, {320, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(touches[i].phase, phases[i]) << i;
        EXPECT_EQ(touches[i].id, 2) << i;
        EXPECT_NEAR(touches[i].point.x, points[i].x, 1e-3) << i;
        EXPECT_NEAR(touches[i].point.y, points[i].y, 1e-3) << i;
    }
    const Value d = Value::parse(driver.dump());
    EXPECT_NEAR(d["Touch_Pos"][0].number(), 320, 1e-3);
}

TEST_F(DriverTest, TapIsDownOneFrameThenUp) {
    driver_.launch();
    driver_.tap({700, 600});
    // The launch ran no frame, so the tap's own frame is the first; the up stays queued until the
    // next step.
    EXPECT_EQ(driver_.frames(), 1u);
    ASSERT_EQ(layer().touches.size(), 1u);
    EXPECT_EQ(layer().touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(layer().touches[0].id, 0);
    driver_.stepFrame();
    ASSERT_EQ(layer().touches.size(), 2u);
    EXPECT_EQ(layer().touches[1].phase, TouchPhase::Ended);
    EXPECT_NEAR(layer().touches[1].point.x, 700, 1e-3);
    EXPECT_NEAR(layer().touches[1].point.y, 600, 1e-3);
}

TEST_F(DriverTest, BackgroundAndForegroundReachTheApp) {
    driver_.launch();
    driver_.background();
    EXPECT_FALSE(engine::Director::get().isFrameLoopRunning());
    const std::uint64_t frames = engine::Director::get().frameCount();
    driver_.wait(1);
    EXPECT_EQ(engine::Director::get().frameCount(), frames) << "the app stopped its loop";
    EXPECT_DOUBLE_EQ(driver_.time(), 1.0) << "the clock goes on";
    driver_.foreground();
    driver_.wait(1);
    EXPECT_EQ(engine::Director::get().frameCount(), frames + 60);
    EXPECT_EQ(demoApp()->calls, (std::vector<std::string>{"surface", "launch", "background", "foreground"}));
    std::vector<std::string> calls;
    for (const auto& call : driver_.audio().calls()) calls.push_back(call.call);
    // The first two calls come from the launch, the next two from background, the last two from
    // foreground.
    EXPECT_EQ(calls, (std::vector<std::string>{"music", "music_volume", "pause_music", "pause_all",
                                               "resume_music", "resume_all"}));
}

TEST_F(DriverTest, QueuedDrawsAreUsedInOrderThenTheRealSourceAgain) {
    // Queued before the launch and still untouched after it: the first tap draws the 5. The second
    // value is the largest 32 bit number, which must pass unchanged.
    driver_.draw({5, 4294967295u});
    // (700, 600) is away from the start item, so the layer itself gets the touch-down and draws
    // one number for it.
    driver_.tap({700, 600});
    EXPECT_EQ(layer().Last_Draw, 5u);
    driver_.stepFrame();
    driver_.tap({700, 600});
    EXPECT_EQ(layer().Last_Draw, 4294967295u);
    EXPECT_EQ(engine::queuedRandomCount(), 0u);
    driver_.stepFrame();
    // Drained: the draws come from the real source, which repeats neither queued value for long.
    bool real = false;
    // One draw could by chance equal a queued value, so up to eight are tried and one other value
    // is enough.
    for (int i = 0; i < 8 && !real; ++i) {
        driver_.tap({700, 600});
        driver_.stepFrame();
        real = layer().Last_Draw != 5u && layer().Last_Draw != 4294967295u;
    }
    EXPECT_TRUE(real);
}

TEST_F(DriverTest, TheHostRecordsCommandsAndEveryReferenceIsDeleted) {
    pressStart();
    ASSERT_EQ(layer().Starts, 1);
    EXPECT_EQ(driver_.host().commands(), (std::vector<std::string>{"Demo\"Command"}));
    EXPECT_EQ(driver_.host().liveReferences(), 0u);
}

TEST_F(DriverTest, AHostWithoutTheReceiverSkipsTheCommandWithOneLogLine) {
    driver_.host().removeReceiver();
    pressStart();
    ASSERT_EQ(layer().Starts, 1) << "the game goes on";
    EXPECT_TRUE(driver_.host().commands().empty());
    int lines = 0;
    for (const std::string& line : driver_.logLines()) {
        lines += line.rfind("host: failed to find static method openURL", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(DriverTest, AHostCanAcceptOnlyOneClassAndMethod) {
    // This class is not the one the game calls, so the command is skipped. After the switch to
    // org/demo/Activity one command is recorded: the skipped one is not sent later.
    driver_.host().acceptOnly("org/other/Activity", "openURL");
    pressStart();
    ASSERT_EQ(layer().Starts, 1);
    EXPECT_TRUE(driver_.host().commands().empty());
    driver_.host().acceptOnly("org/demo/Activity", "openURL");
    pressStart();
    ASSERT_EQ(layer().Starts, 2);
    EXPECT_EQ(driver_.host().commands().size(), 1u);
}

TEST(DriverContent, MissingContentFailsTheLaunchWithOneMessage) {
    DemoResources resources;
    auto options = resources.options();
    // box.png exists and the other two do not, so a message naming both but not box.png shows that
    // the check goes through the whole list.
    options.requiredContent = {"box.png", "missing.png", "gone.mp3"};
    int hooks = 0;
    Driver driver([&] { ++hooks; startDemo(); }, options, engine::sdl::makeOffscreenBackend());
    EXPECT_FALSE(driver.launch());
    EXPECT_FALSE(driver.isLaunched());
    EXPECT_EQ(hooks, 0);
    int messages = 0;
    for (const auto& entry : driver.log()) {
        if (entry.text.find("missing.png") == std::string::npos) continue;
        ++messages;
        EXPECT_EQ(entry.tag, "engine");
        EXPECT_NE(entry.text.find("gone.mp3"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("box.png"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(messages, 1);

    std::ostringstream out, err;
    // The script tries the launch again and stops there with status 1, so the dump prints nothing
    // and the hook has still not run.
    EXPECT_EQ(driver.runScript("wait 1\ndump\n", out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("2 of 3 content files missing"), std::string::npos) << err.str();
    EXPECT_EQ(hooks, 0);
}

TEST(DriverScript, RunsTheScriptAndPrintsOneLinePerDump) {
    DemoResources resources;
    Driver driver(startDemo, resources.options(), engine::sdl::makeOffscreenBackend());
    std::ostringstream out, err;
    // No launch line is needed: a line that needs the app launches it. The screen line makes the
    // visible width 1280, hence the 640 of the tap.
    const int status = driver.runScript(
        "screen 800 480\n"
        "store LEVEL_KEY 1\n"
        "draw 42\n"
        "dump\n"
        "tap 640 284   # the start item: centre of 1280x768, 100 below\n"
        "wait 1\n"
        "background\n"
        "dump\n",
        out, err);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::string first, second, rest;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    EXPECT_FALSE(std::getline(lines, rest));
    const Value a = Value::parse(first);
    const Value b = Value::parse(second);
    EXPECT_EQ(a["store"]["LEVEL_KEY"].number(), 1);
    EXPECT_EQ(a["Play_State"].number(), 10);
    EXPECT_DOUBLE_EQ(b["time"].number(), 61 / 60.0);
    EXPECT_EQ(b["Play_State"].number(), 1);
    // The list begins with the start item's effect, not with the music of the launch, so a dump
    // holds the calls made since the one before.
    ASSERT_EQ(b["sounds"].size(), 3u);
    EXPECT_EQ(b["sounds"][0]["call"].string(), "effect");
    EXPECT_EQ(b["sounds"][1]["call"].string(), "pause_music");
    EXPECT_EQ(b["DEMO_MUSIC"].number(), 1);
    EXPECT_EQ(engine::queuedRandomCount(), 1u) << "the menu took the tap: nothing drew";
}

TEST(DriverStore, AStoreFileOutlivesTheRunAndIsReadByTheNext) {
    DemoResources resources;
    const std::string path = resources.file("store.txt");
    {
        // The block ends the first driver before the second opens the same file.
        Driver driver(startDemo, resources.options(path), engine::sdl::makeOffscreenBackend());
        driver.tap({512, 284});  // the game sets DEMO_KEY and flushes
        driver.stepFrame();
        EXPECT_EQ(driver.store().getInteger("DEMO_KEY"), 1);
    }
    Driver driver(startDemo, resources.options(path), engine::sdl::makeOffscreenBackend());
    // Read before this driver launches, and nothing is tapped here, so the 1 can come only from
    // the file.
    EXPECT_EQ(driver.store().getInteger("DEMO_KEY"), 1);
    EXPECT_EQ(Value::parse(driver.dump())["store"]["DEMO_KEY"].number(), 1);
}

TEST(DriverStore, ADamagedStoreFileWarnsInTheFirstDump) {
    DemoResources resources;
    const std::string path = resources.file("store.txt");
    engine_test::writeFile(path, "garbage");
    Driver driver(startDemo, resources.options(path), engine::sdl::makeOffscreenBackend());
    const Value d = Value::parse(driver.dump());
    EXPECT_EQ(d["store"].size(), 0u);
    int warnings = 0;
    for (const Value& line : d["log"].array()) {
        warnings += line.string().rfind("engine: store file " + path + " is damaged", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

TEST(DriverScreenshot, WritesAPictureOfTheFrame) {
    DemoResources resources;
    Driver driver(startDemo, resources.options(), engine::sdl::makeOffscreenBackend());
    const std::string path = resources.file("shot.png");
    std::ostringstream out, err;
    ASSERT_EQ(driver.runScript("wait 0.1\nscreenshot " + path + "\n", out, err), 0) << err.str();
    // A PNG file starts with one byte outside ASCII and then the letters PNG, so the check begins
    // at index 1.
    EXPECT_EQ(engine_test::readFile(path).substr(1, 3), "PNG");
    // The driver does not create missing folders. The failed line gives status 1, and the line
    // number counts from the start of this script, not from the earlier one.
    EXPECT_EQ(driver.runScript("screenshot " + resources.file("no/such/folder/shot.png") + "\n", out, err), 1);
    EXPECT_NE(err.str().find("line 1: the screenshot could not be written"), std::string::npos) << err.str();
}

}  // namespace
