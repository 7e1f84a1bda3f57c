#pragma once
// The driver: runs the game frame by frame on the virtual clock, for tests
// (as a class) and scripted runs (runScript, see script.h for the lines and
// state_dump.h for the dump). It runs on the backend it is given (see
// engine/core/backend.h: offscreen or the desktop window, both in engine/sdl):
// the backend decodes content, makes the view, shows frames, takes
// screenshots and may play the sound; the rest is the driver's and the same
// on every backend, dumps included.
//
// It owns the engine while it lives: constructing it resets the director,
// installs the recording audio and host, the store and the content loader,
// and captures the log; one driver exists at a time. Whatever needs the app
// (frames, touches, lifecycle, dumps, screenshots) launches it first.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/content.h"
#include "engine/core/scheduler.h"
#include "engine/core/store.h"
#include "engine/core/touch.h"
#include "engine/core/types.h"
#include "engine/core/view.h"
#include "engine/driver/log_capture.h"
#include "engine/driver/recording_audio.h"
#include "engine/driver/recording_host.h"

namespace engine {
class Application;
class Layer;
}  // namespace engine

namespace engine::driver {

struct DriverOptions {
    // The store file; empty for a store in memory only.
    std::string storePath;
    // How the game marks its store file: the driver makes its store before
    // the game starts (a script may put values in first), so it is told.
    StoreFile storeFile;
    std::string resourcesDir = kResourcesFolder;
    // Content files the game names: launch fails when any is missing.
    std::vector<std::string> requiredContent;
    // Warnings also go to standard error (scripted runs from the command line).
    bool echoWarnings = false;
};

class Driver {
public:
    // `startHook` creates the application object, as the platform's start
    // hook does; `backend` (never null) is the platform under it.
    Driver(std::function<void()> startHook, DriverOptions options, std::unique_ptr<DriverBackend> backend);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The screen in pixels (default kDefaultFrameSize); after launch, a resize.
    void screen(int width, int height);
    void storeValue(const std::string& key, int value);

    // The start hook, the surface request, a view of the screen's size given
    // to the director (as the platform makes it before launch), then launch.
    // False, with one warning, when content is missing or no application was
    // made; it is tried once.
    bool launch();
    bool isLaunched() const { return launched_; }

    // One frame of 1/60 s; the clock advances even while the loop is stopped.
    // None once the run has stopped.
    void stepFrame();
    // round(seconds x 60) frames.
    void wait(double seconds);

    // Touch events at scene points, delivered at the next frame.
    void down(Vec2 scenePoint, int id = 0);
    void move(Vec2 scenePoint, int id = 0);
    void up(Vec2 scenePoint, int id = 0);
    // down, one frame, up.
    void tap(Vec2 scenePoint);

    // Raw results of the next arc4random draws.
    void draw(const std::vector<std::uint32_t>& values);

    void background();
    void foreground();

    // The state as one JSON line (without the newline); sounds, host
    // commands and log lines are those since the last dump.
    std::string dump();
    bool screenshot(const std::string& path);

    // Reads the whole script, then runs it, each dump a line on `out`. 0 when
    // it ran; 2 for a bad line (nothing run); 1 when it could not run
    // (missing content, a failed screenshot, a closed window). Messages go
    // to `err`.
    int runScript(std::string_view script, std::ostream& out, std::ostream& err);

    // Virtual seconds since launch.
    double time() const { return static_cast<double>(frames_) / kFramesPerSecond; }
    std::uint64_t frames() const { return frames_; }
    // The backend asked to stop (the window was closed): no more frames run.
    bool stopped() const { return stopped_; }
    Application* app() const;
    // The running scene's layer, or null.
    Layer* layer() const;
    RecordingAudio& audio() const { return *audio_; }
    RecordingHost& host() const { return *host_; }
    Store& store() const { return *store_; }
    const std::vector<LogEntry>& log() const { return log_.entries(); }
    // The log as a dump lists it.
    std::vector<std::string> logLines() const;

private:
    void runFrames(std::uint64_t count);
    void touch(TouchPhase phase, Vec2 scenePoint, int id);

    std::function<void()> startHook_;
    DriverOptions options_;
    std::unique_ptr<DriverBackend> backend_;
    LogCapture log_;
    RecordingAudio* audio_ = nullptr;
    RecordingHost* host_ = nullptr;
    Store* store_ = nullptr;
    int width_ = static_cast<int>(kDefaultFrameSize.width);
    int height_ = static_cast<int>(kDefaultFrameSize.height);
    bool launched_ = false;
    bool launchTried_ = false;
    bool stopped_ = false;
    std::uint64_t frames_ = 0;
    std::size_t dumpedSounds_ = 0;
    std::size_t dumpedHost_ = 0;
    std::size_t dumpedLog_ = 0;
};

}  // namespace engine::driver
