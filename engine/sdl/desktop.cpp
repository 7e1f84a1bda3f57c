/*
 * Runs the game in a window, from starting video to the exit status. The start hook comes first
 * because it creates the application, whose store file the services need; the services and the
 * view factory must then be in place before the launch, during which the application opens its
 * window. The loop turns SDL events into touches and lifecycle calls, runs the director in fixed
 * steps and draws when a step asks for it. Once video has started, every way out goes through the
 * same shutdown.
 */
#include "engine/sdl/desktop.h"

#include <cstdio>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/launch.h"
#include "engine/core/services.h"
#include "engine/core/store.h"
#include "engine/sdl/content_loader.h"
#include "engine/sdl/input.h"
#include "engine/sdl/logging_host.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/pacing.h"
#include "engine/sdl/window_view.h"

namespace engine::sdl {
namespace {

// The store is the application's file, so the start hook has run by now.
void installDesktopServices(const DesktopOptions& options, const Application& app) {
    const StoreFile file = app.storeFile();
    Services services;
    services.audio = std::make_unique<MixerAudio>();
    services.store = std::make_unique<FileStore>(
        options.storePath.empty() ? defaultStorePath(file.dataFolder) : options.storePath, file.header);
    services.host = std::make_unique<LoggingHost>();
    services.contentLoader = makeContentLoader();
    if (!options.resourcesDir.empty()) services.resourcesDir = options.resourcesDir;
    installServices(std::move(services));
    const WindowOptions window{options.width, options.height, options.fullscreen};
    // The window options are captured by value because the factory is kept and called after this
    // function has returned.
    View::setFactory([window](const std::string& name) -> std::unique_ptr<View> {
        return WindowView::open(name, window);
    });
}

// The window, textures and sound go before SDL itself.
void shutDown() {
    Director::get().reset();
    View::setFactory(nullptr);
    // Dropping the audio service here lets the mixer close its device while SDL is still running;
    // after SDL_Quit it would be too late.
    setAudio(nullptr);
    SDL_Quit();
}

// Minimising and the platform's background events alike; each change once.
class Lifecycle {
public:
    explicit Lifecycle(Application& app) : app_(app) {}
    void background() {
        // Minimising can arrive together with the platform's own background event; the flag lets
        // the first through and drops the second, so the application sees strictly alternating
        // calls.
        if (background_) return;
        background_ = true;
        app_.onEnterBackground();
    }
    void foreground() {
        if (!background_) return;
        background_ = false;
        app_.onEnterForeground();
    }

private:
    Application& app_;
    bool background_ = false;
};

// Returns when the window is closed, or once `frameLimit` frames (if not 0)
// have been presented.
void runLoop(WindowView& view, Application& app, int frameLimit) {
    Director& director = Director::get();
    Lifecycle lifecycle(app);
    TouchInput input;
    // Counter ticks divided by this give seconds: at 10,000,000 ticks a second, a difference of
    // 160,000 is 0.016 s.
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Carried from pass to pass by reference, so time too short for a whole step is not lost
    // between passes.
    double accumulator = 0;
    int presented = 0;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            switch (event.type) {
                case SDL_QUIT:
                    // Leaves the whole loop at once: events still queued are not handled and no
                    // further frame is drawn.
                    return;
                case SDL_APP_WILLENTERBACKGROUND:
                    lifecycle.background();
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    lifecycle.foreground();
                    break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_MINIMIZED:
                            lifecycle.background();
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                            lifecycle.foreground();
                            break;
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            // Touch points are scaled by the view's frame size, so it has to be
                            // refreshed before later pointer events in the same queue are handled.
                            view.refreshFrameSize();
                            break;
                        default:
                            break;
                    }
                    break;
                default:
                    input.handle(event, view.windowSize(), view.frameSize());
                    break;
            }
        }

        // Fixed steps of virtual time against the wall clock; one drawing
        // per pass however many steps ran.
        const Uint64 now = SDL_GetPerformanceCounter();
        const int steps = stepsToRun(static_cast<double>(now - last) / frequency, accumulator,
                                     director.frameInterval(), kMaxStepsPerPass);
        // Uses the reading taken before the steps ran, so the time they and the drawing take
        // counts towards the next pass.
        last = now;
        bool ran = false;
        // runFrame stands on the left of the || so that it is called for every step; the other way
        // round, the first true would skip the remaining steps.
        for (int i = 0; i < steps; ++i) ran = director.runFrame() || ran;
        if (ran) {
            view.drawFrame();
            view.present();
            if (presented == 0 && frameLimit > 0) {
                // The start-up's end, for the developer timing it.
                std::fputs("first frame presented\n", stdout);
                std::fflush(stdout);
            }
            // The count goes up before the comparison, so with a limit of 3 the run ends after the
            // third frame, while a limit of 0 is already passed at the first.
            if (++presented == frameLimit) return;
        } else {
            // With nothing new to show, a short sleep keeps the loop from using a whole processor
            // core while it waits for the next step.
            SDL_Delay(1);
        }
    }
}

}  // namespace

int runDesktop(const DesktopOptions& options, std::function<void()> startHook) {
    // A failure here returns before the hook has run, so there is no application or service to
    // take down.
    if (std::string error; !startVideo(error)) {
        std::fprintf(stderr, "game: %s; run the game with --headless (see --help)\n", error.c_str());
        return 1;
    }
    if (startHook) startHook();
    Application* app = Application::instance();
    if (app == nullptr) {
        std::fprintf(stderr, "game: no application was created at start-up\n");
        shutDown();
        return 1;
    }
    installDesktopServices(options, *app);
    // The app opens its own window through the view factory.
    launchApplication(nullptr);
    // The cast gives null both when no view was opened and when the view is of another kind; the
    // loop needs WindowView for its sizes and for presenting.
    auto* view = dynamic_cast<WindowView*>(Director::get().view());
    if (view == nullptr) {
        std::fprintf(stderr, "game: the game opened no window\n");
        shutDown();
        return 1;
    }
    runLoop(*view, *app, options.frames);
    shutDown();
    return 0;
}

}  // namespace engine::sdl
