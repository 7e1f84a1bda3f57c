#pragma once
// What a scripted run (the driver) needs of the platform it runs the game on;
// everything else (frames, touches, lifecycle, draws, the store, the host,
// the log, dumps) is the driver's own and the same on every backend. The
// backends live beside the driver, not below it: engine/sdl has the
// offscreen one (no window, no sound, screenshots drawn offscreen) and the
// desktop window; the program's command line picks one.

#include <memory>
#include <string>

#include "engine/core/audio.h"
#include "engine/core/content.h"
#include "engine/core/types.h"

namespace engine {

class DriverBackend {
public:
    virtual ~DriverBackend() = default;

    // The audio that plays the game's calls behind the driver's recorder, or
    // null to play nothing. Asked once, when the driver is made.
    virtual std::unique_ptr<Audio> makePlayback() = 0;
    // The decoder of pictures and text sizes. Asked once, when the driver is
    // made.
    virtual std::unique_ptr<ContentLoader> makeContentLoader() = 0;

    // Just before the app launches, with the screen's size in pixels: makes
    // the view the platform gives the app, or lets the app open its own.
    virtual void beforeLaunch(Size screen) = 0;
    // Just after: false, with a warning, when the app has no view to run in.
    virtual bool afterLaunch() = 0;
    // A new screen size after launch.
    virtual void resize(Size screen) = 0;

    // After every frame: shows it where the backend draws. False once the
    // run must stop (the player closed the window).
    virtual bool showFrame() = 0;
    // The current frame as a PNG file; false, with a warning, on failure.
    virtual bool screenshot(const std::string& path) = 0;
};

}  // namespace engine
