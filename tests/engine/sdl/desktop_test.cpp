// The desktop run on SDL's dummy video driver: the window the game asks for,
// the services, lifecycle events, input and closing.

#include <string>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/services.h"
#include "engine/core/touch.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/logging_host.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/pacing.h"
#include "engine/sdl/window_view.h"
#include "engine/support/scoped_env.h"
#include "sdl_support.h"

namespace {

using engine::Director;

using engine_test::ScopedEnv;

// SDL_PushEvent takes a pointer to a non-const event, hence the copy. The event waits in SDL's
// queue until the run polls it.
void push(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

// The event is zeroed first, so fields the tests do not set, such as the window id, are 0 and not
// leftovers.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Closes the window a little after launch, as a player would, noting the
// visible size then.
class Closer : public engine::Node {
public:
    // Writes through a reference into the app, which the test can still read after the run is
    // over.
    explicit Closer(engine::Size& visible) : visible_(visible) {}
    void close(float) {
        // Read before the quit event is pushed, while the view still exists and the resize from
        // onLaunch has been taken in.
        visible_ = Director::get().visibleSize();
        SDL_Event e{};
        e.type = SDL_QUIT;
        push(e);
    }

private:
    engine::Size& visible_;
};

class TestApp : public engine::Application {
public:
    engine::StoreFile storeFile() const override { return {"# desktop test store 1", "desktop-test"}; }
    // Records what the run has set up, then prepares all that is to happen: a scene, a delayed
    // close, a resize and queued events. None of the events is handled here; they arrive once the
    // loop runs.
    bool onLaunch() override {
        Director& director = Director::get();
        // Taken before setView, to show that the window is the game's to create.
        hadView = director.view() != nullptr;
        if (!hadView) director.setView(engine::View::create("My Game"));
        auto* view = dynamic_cast<engine::sdl::WindowView*>(director.view());
        // Leaves before the lines below use a null view; the test's checks of title and frame
        // would then fail.
        if (view == nullptr) return false;
        title = SDL_GetWindowTitle(view->window());
        frame = view->frameSize();
        view->setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        visible = director.visibleSize();
        audioIsMixer = dynamic_cast<engine::sdl::MixerAudio*>(&engine::audio()) != nullptr;
        hostIsLogging = dynamic_cast<engine::sdl::LoggingHost*>(&engine::host()) != nullptr;
        searchPath = engine::content().searchPath();

        auto scene = engine::Scene::create();
        auto closer = std::make_shared<Closer>(visibleAtClose);
        engine::TouchListener listener;
        // The position is kept as the view gives it, before any scaling to the design resolution.
        // Returning true claims the touch.
        listener.onBegan = [this](const engine::Touch& t) {
            touches.push_back(t.locationInView());
            return true;
        };
        closer->setTouchListener(listener);
        scene->addChild(closer);
        director.runFirstScene(scene);
        // The delay of a quarter second leaves time for the queued events to be handled before the
        // window closes.
        closer->scheduleOnce(&Closer::close, 0.25f);
        // Resized by the player: the view follows, for scenes built later.
        SDL_SetWindowSize(view->window(), 1000, 500);

        // Each state is announced twice, as B and F in the app's record would show if repeats were
        // passed on.
        for (Uint8 what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                           SDL_WINDOWEVENT_RESTORED})
            push(windowEvent(what));
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = 40;
        click.button.y = 30;
        push(click);
        return true;
    }
    void initSurfaceAttributes() override { ++surfaceRequests; }
    void onEnterBackground() override { events += "B"; }
    void onEnterForeground() override { events += "F"; }

    bool hadView = false;
    std::string title;
    engine::Size frame, visible;
    bool audioIsMixer = false, hostIsLogging = false;
    std::string searchPath;
    int surfaceRequests = 0;
    std::string events;
    std::vector<engine::Vec2> touches;
    engine::Size visibleAtClose;
};

class SdlDesktopTest : public sdl_test::SdlTest {
protected:
    // The run leaves its store and host installed; later tests get the defaults.
    void TearDown() override {
        // Null brings the defaults back.
        engine::setStore(nullptr);
        engine::setHost(nullptr);
        SdlTest::TearDown();
    }
    // SDL's dummy drivers need no screen or sound device. Being fixture members, these settings
    // last through TearDown and are undone when the fixture is destroyed.
    ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlDesktopTest, TheGameGetsItsWindowAndRunsUntilItIsClosed) {
    // Owned outside the run, so that the values it recorded can be read after runDesktop returns.
    std::unique_ptr<TestApp> app;
    engine::sdl::DesktopOptions options;
    options.width = 800;
    options.height = 480;
    options.storePath = path("store.txt");
    options.resourcesDir = dir().string();
    const int status = engine::sdl::runDesktop(options, [&app] { app = std::make_unique<TestApp>(); });

    EXPECT_EQ(status, 0);
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(app->hadView);
    EXPECT_EQ(app->title, "My Game");
    EXPECT_EQ(app->frame, (engine::Size{800, 480}));
    // The design height of 768 is fixed and the width follows the window's shape: 800 * 768 / 480
    // = 1280. After the resize to 1000x500 it is 1000 * 768 / 500 = 1536.
    EXPECT_EQ(app->visible, (engine::Size{1280, 768}));
    EXPECT_EQ(app->visibleAtClose, (engine::Size{1536, 768}));
    EXPECT_TRUE(app->audioIsMixer);
    EXPECT_TRUE(app->hostIsLogging);
    EXPECT_EQ(app->searchPath, dir().string());
    EXPECT_EQ(app->surfaceRequests, 1);
    // Each change of state reaches the app once.
    EXPECT_EQ(app->events, "BF");
    // The mouse press arrives as one touch, at the window position that was clicked.
    ASSERT_EQ(app->touches.size(), 1u);
    EXPECT_EQ(app->touches[0], (engine::Vec2{40, 30}));
    // The window is gone with the run.
    EXPECT_EQ(Director::get().view(), nullptr);
}

// Counts the frames that ran; the run must end by itself.
class FrameCounter : public engine::Node {
public:
    // Counts into the app's member, since the test has no hold on the node itself.
    explicit FrameCounter(int& frames) : frames_(frames) {}
    void update(float) override { ++frames_; }

private:
    int& frames_;
};

class CountingApp : public engine::Application {
public:
    engine::StoreFile storeFile() const override { return {"# desktop test store 1", "desktop-test"}; }
    bool onLaunch() override {
        Director& director = Director::get();
        director.setView(engine::View::create("My Game"));
        auto scene = engine::Scene::create();
        auto counter = std::make_shared<FrameCounter>(frames);
        scene->addChild(counter);
        // Without this the node's update would not be called and the count would stay at 0.
        counter->scheduleUpdate();
        director.runFirstScene(scene);
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    int frames = 0;
};

// The developer's start-up timing: a line when the first frame is on
// screen, and the run's end after the frames asked for.
TEST_F(SdlDesktopTest, AFrameLimitEndsTheRunOnceThatManyFramesAreDrawn) {
    std::unique_ptr<CountingApp> app;
    engine::sdl::DesktopOptions options;
    options.storePath = path("store.txt");
    options.resourcesDir = dir().string();
    options.frames = 3;
    // Must start before the run, as the line is printed during it.
    testing::internal::CaptureStdout();
    const int status = engine::sdl::runDesktop(options, [&app] { app = std::make_unique<CountingApp>(); });
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(status, 0);
    // An exact match, so the line appears for the first frame and not for the two after it.
    EXPECT_EQ(out, "first frame presented\n");
    ASSERT_NE(app, nullptr);
    // Each drawing follows at least one step; a slow pass may run several.
    EXPECT_GE(app->frames, 3);
    // The limit of 3 counts drawings, while the app counts update calls; a pass makes at most
    // kMaxStepsPerPass of those before it draws.
    EXPECT_LE(app->frames, 3 * engine::sdl::kMaxStepsPerPass);
    EXPECT_EQ(Director::get().view(), nullptr);
}

TEST_F(SdlDesktopTest, WithoutADisplayItSaysToRunHeadless) {
    // Overrides the fixture's dummy driver for this test alone, and being a local it is undone
    // before the fixture's own setting.
    ScopedEnv noVideo{"SDL_VIDEODRIVER", "no-such-display"};
    bool started = false;
    testing::internal::CaptureStderr();
    const int status = engine::sdl::runDesktop({}, [&started] { started = true; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    // The display is tried before the start callback, so a failure leaves no half-started game
    // behind.
    EXPECT_FALSE(started);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

}  // namespace
