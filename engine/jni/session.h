#pragma once
// The engine inside the host app: what the host's native calls drive, from
// its one rendering thread. The session knows the JNI host and the frame
// loop; the parts a backend decides (the audio service, the content decoder,
// the state dump) are chosen by the library's load entry and handed in.

#include <jni.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/audio.h"
#include "engine/core/content.h"
#include "engine/core/host.h"
#include "engine/core/touch.h"

namespace engine::jni {

struct SessionParts {
    std::unique_ptr<Audio> audio;
    std::unique_ptr<ContentLoader> loader;
    // The state as one JSON line, for the host's dumpState.
    std::function<std::string()> dumpState;
    // After every frame, so that records a host never dumps stay bounded.
    std::function<void()> afterFrame;
};

class Session {
public:
    // At library load, before the game's start hook. The services (the JNI
    // host, which keeps the VM, the audio, the content decoder and the store)
    // are installed at launch.
    Session(JavaVM* vm, SessionParts parts);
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
    // Held until launch installs them.
    std::unique_ptr<Host> host_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<ContentLoader> loader_;
    std::function<std::string()> dumpState_;
    std::function<void()> afterFrame_;
    std::string resourcesDir_ = kResourcesFolder;
    std::string storePath_;
    bool launched_ = false;
};

// The one session of the process, made by the library-load entry (a later
// call returns the same one).
Session& startSession(JavaVM* vm, SessionParts parts);
// Null before the library-load entry ran.
Session* session();

}  // namespace engine::jni
