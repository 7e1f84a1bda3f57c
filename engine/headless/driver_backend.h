#pragma once
// What the driver needs of the backend it runs the game on; everything else
// (frames, touches, lifecycle, draws, the store, the host, the log, dumps) is
// the driver's own and the same on every backend.
//
// Headless (makeHeadlessBackend): the platform's view of the screen's size is
// made before launch, nothing is drawn or played, and screenshots draw the
// frame offscreen. The desktop window: see window_backend.h.

#include <memory>
#include <string>

#include "engine/core/audio.h"
#include "engine/core/types.h"

namespace engine::headless {

class DriverBackend {
public:
    virtual ~DriverBackend() = default;

    // The audio that plays the game's calls behind the driver's recorder, or
    // null to play nothing. Asked once, when the driver is made.
    virtual std::unique_ptr<Audio> makePlayback() = 0;
    // Whether every frame is drawn: then pictures stay decoded, else they keep
    // their file's bytes until a screenshot draws them.
    virtual bool drawsFrames() const = 0;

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

std::unique_ptr<DriverBackend> makeHeadlessBackend();

}  // namespace engine::headless
