/*
 * Runs the driver on a real SDL window. open() starts video, beforeLaunch() installs a view
 * factory, and the app's own request for a view then creates the WindowView. From there on the
 * window is looked up through the director each time instead of being stored. showFrame() handles
 * events, draws and presents, and reports false once the window was closed.
 */
#include "engine/sdl/window_backend.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/sdl/content_loader.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/window_view.h"

namespace engine::sdl {
namespace {

int pixels(float size) { return static_cast<int>(std::lround(size)); }

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::open(std::string& error) {
    if (!startVideo(error)) return nullptr;
    // The constructor is private, which std::make_unique cannot reach, so the object is made with
    // new.
    return std::unique_ptr<WindowBackend>(new WindowBackend());
}

// The driver has dropped the view and the playback by now.
WindowBackend::~WindowBackend() {
    View::setFactory(nullptr);
    SDL_Quit();
}

std::unique_ptr<Audio> WindowBackend::makePlayback() { return std::make_unique<MixerAudio>(); }

std::unique_ptr<ContentLoader> WindowBackend::makeContentLoader() {
    return sdl::makeContentLoader(PictureMemory::Pixels);
}

void WindowBackend::beforeLaunch(Size screen) {
    WindowOptions options;
    options.width = pixels(screen.width);
    options.height = pixels(screen.height);
    options.vsync = false;
    // The options are captured by value because the factory runs after this function has returned.
    View::setFactory([options](const std::string& name) -> std::unique_ptr<View> {
        return WindowView::open(name, options);
    });
}

bool WindowBackend::afterLaunch() {
    if (window() != nullptr) return true;
    warn("the game opened no window");
    return false;
}

// Null both when the director has no view and when its view is of another type, so callers need a
// single check.
WindowView* WindowBackend::window() const { return dynamic_cast<WindowView*>(Director::get().view()); }

void WindowBackend::resize(Size screen) {
    WindowView* view = window();
    if (view == nullptr) return;
    SDL_SetWindowSize(view->window(), pixels(screen.width), pixels(screen.height));
    // Takes the new size at once instead of waiting for the size event. When that event is handled
    // later, an unchanged size makes the refresh do nothing.
    view->refreshFrameSize();
}

bool WindowBackend::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The flag is never reset, so each later call reports the close again. The loop still
        // empties the queue after a quit event.
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (WindowView* view = window()) view->refreshFrameSize();
        }
    }
    return !closed_;
}

bool WindowBackend::showFrame() {
    // Events come first, so a resize reaches the view before this frame is drawn, and a closed
    // window gets no further frame.
    if (!handleEvents()) return false;
    if (WindowView* view = window()) {
        view->drawFrame();
        view->present();
    }
    return true;
}

bool WindowBackend::screenshot(const std::string& path) {
    WindowView* view = window();
    if (view == nullptr) {
        warn("screenshot: there is no window to read");
        return false;
    }
    return view->writeScreenshot(path);
}

}  // namespace engine::sdl
