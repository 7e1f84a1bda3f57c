#pragma once
// The driver on the desktop window: `game --script FILE` without --headless.
//
// The app opens its window as it does on the desktop (titled as it asks, of
// the screen's size); every frame is drawn and presented as soon as it has
// run, with no pacing to the wall clock and no vsync, so time stays virtual
// and a run takes as long as drawing does. Music and effects play through
// SDL_mixer (no device: one warning, then silence) behind the driver's
// recorder, so a dump's `sounds` lists the game's calls exactly as headless.
// A screenshot reads the window's own pixels back. The script is the only
// player: the window's mouse and touch input is not passed on, and lifecycle
// changes come from the script's lines. Closing the window stops the run.

#include <memory>
#include <string>

#include "engine/core/backend.h"

namespace engine::sdl {

class WindowView;

class WindowBackend : public DriverBackend {
public:
    // Starts SDL's video; null, with the reason in `error`, when there is no
    // display to open a window on.
    static std::unique_ptr<WindowBackend> open(std::string& error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    std::unique_ptr<Audio> makePlayback() override;
    // Pictures stay decoded: every frame draws them.
    std::unique_ptr<ContentLoader> makeContentLoader() override;
    void beforeLaunch(Size screen) override;
    bool afterLaunch() override;
    void resize(Size screen) override;
    bool showFrame() override;
    bool screenshot(const std::string& path) override;

    // The app's window, or null before launch.
    WindowView* window() const;

private:
    WindowBackend() = default;
    // Handles the window's events; false once it was closed.
    bool handleEvents();

    bool closed_ = false;
};

}  // namespace engine::sdl
