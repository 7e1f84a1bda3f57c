#pragma once
// The engine inside the host app: what the host's native calls drive, from
// its one rendering thread. The services are the headless ones (no drawing,
// audio recorded for the state dump) with the JNI host, the desktop's content
// decoder for picture sizes, and the store file the host names.

#include <jni.h>

#include <string>
#include <vector>

#include "engine/core/touch.h"
#include "engine/headless/log_capture.h"  // LogEntry
#include "engine/headless/recording_audio.h"

namespace engine::jni {

class Session {
public:
    // At library load, before the game's start hook: captures the log and
    // installs the host (which keeps the VM), audio and content services.
    explicit Session(JavaVM* vm);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool launched() const { return launched_; }

    // Before launch: the content folder and the store file; empty keeps the
    // default. Returns an error text, empty when both are usable.
    std::string configure(const std::string& resourcesDir, const std::string& storePath);

    // The first call asks the application for its surface attributes, makes
    // the view of this size and launches the game; later calls resize the
    // view. Returns an error text, empty on success.
    std::string surfaceCreated(int width, int height);

    // These need a launched game.
    void drawFrame();
    void touch(TouchPhase phase, int id, Vec2 viewPoint);
    std::string dumpState();

    // Lifecycle; ignored before launch, as the host may pause before it has
    // a surface.
    void pause();
    void resume();

private:
    void keepLog(std::string_view tag, std::string_view text);
    void trimRecords();

    headless::RecordingAudio* audio_ = nullptr;  // owned by the services
    std::vector<headless::LogEntry> log_;        // since the last dump
    std::string resourcesDir_ = "resources";
    std::string storePath_;
    bool launched_ = false;
};

// The one session of the process, made by the library-load entry (a later
// call returns the same one).
Session& startSession(JavaVM* vm);
// Null before the library-load entry ran.
Session* session();

}  // namespace engine::jni
