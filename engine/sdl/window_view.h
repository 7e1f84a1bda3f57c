#pragma once
// The desktop's view: a resizable SDL window with its renderer (accelerated
// with vsync where available, else software) and the scene renderer that
// draws into it. The view's frame is the renderer's output in pixels.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/view.h"
#include "engine/sdl/scene_renderer.h"

namespace engine::sdl {

struct WindowOptions {
    int width = static_cast<int>(kDefaultFrameSize.width);
    int height = static_cast<int>(kDefaultFrameSize.height);
    bool fullscreen = false;
    // Off for scripted runs, which draw frames as fast as they run.
    bool vsync = true;
};

class WindowView : public engine::View {
public:
    // Null (after a log line) if the window or its renderer cannot be made.
    static std::unique_ptr<WindowView> open(const std::string& title, const WindowOptions& options);
    ~WindowView() override;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    bool isOpen() const override { return window_ != nullptr; }
    void present() override;

    // Draws the director's frame: the running scene and the fade if one runs.
    void drawFrame();
    // After the window changed size: the frame takes the new pixel size.
    void refreshFrameSize();
    // Draws the director's frame and writes the window's pixels as a PNG
    // file; false (and a log line) on failure. The frame is not presented.
    bool writeScreenshot(const std::string& path);

    SDL_Window* window() const { return window_; }
    // The window's size in its own (mouse) coordinates.
    Size windowSize() const;

private:
    WindowView(const std::string& title, SDL_Window* window, SDL_Renderer* renderer, Size pixels);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SceneRenderer> scenes_;  // its textures go before the renderer
};

// The renderer's output size in pixels.
Size outputSize(SDL_Renderer* renderer);

// Starts SDL's video and events, for a window. Without a display SDL falls
// back on drivers that show nothing (offscreen, dummy); those count as no
// display unless the person chose the driver (SDL_VIDEODRIVER). False, with
// SDL shut again and the reason in `error` ("there is no display to open a
// window on", or what SDL said), when no window can be shown.
bool startVideo(std::string& error);

}  // namespace engine::sdl
