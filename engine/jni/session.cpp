/*
 * Carries the engine from library load to running frames inside a host app. startSession makes the
 * one session with its parts, configure may then set the paths, and the first surfaceCreated moves
 * the parts into the global services and launches the application. From then on frames, touches
 * and lifecycle calls pass to the Director or the Application, and launched_ tells the two stages
 * apart.
 */
#include "engine/jni/session.h"

#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/launch.h"
#include "engine/core/services.h"
#include "engine/core/store.h"
#include "engine/jni/jni_host.h"

namespace engine::jni {
namespace {

// Lives until the process ends, like the VM it serves: it is never destroyed,
// so nothing at exit can log into a session that has gone.
Session* theSession = nullptr;

// The view the platform makes for its surface before launch.
constexpr const char* kViewName = "host surface";

}  // namespace

Session::Session(JavaVM* vm, SessionParts parts)
    : host_(std::make_unique<JniHost>(vm)),
      audio_(std::move(parts.audio)),
      loader_(std::move(parts.loader)),
      dumpState_(std::move(parts.dumpState)),
      afterFrame_(std::move(parts.afterFrame)) {}

std::string Session::configure(const std::string& resourcesDir, const std::string& storePath) {
    namespace fs = std::filesystem;
    // Taking an error_code keeps the file system calls below from throwing on a path they cannot
    // examine; it then counts as no folder.
    std::error_code error;
    if (!resourcesDir.empty() && !fs::is_directory(resourcesDir, error)) {
        return "resources folder " + resourcesDir + " does not exist";
    }
    if (!storePath.empty()) {
        // Made absolute first because a bare file name has no parent: "save.dat" is checked
        // against the working directory.
        const fs::path folder = fs::absolute(storePath, error).parent_path();
        if (!fs::is_directory(folder, error)) return "store folder " + folder.string() + " does not exist";
    }
    // Both paths have passed by now, so a rejected call changes neither setting.
    if (!resourcesDir.empty()) resourcesDir_ = resourcesDir;
    if (!storePath.empty()) storePath_ = storePath;
    return {};
}

std::string Session::surfaceCreated(int width, int height) {
    Director& director = Director::get();
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    // The services were handed over on the first call, so a new surface may only resize the view.
    if (launched_) {
        director.view()->setFrameSize(frame);
        return {};
    }
    // Checked before anything is moved out, so a failure here leaves the session intact for
    // another call.
    Application* app = Application::instance();
    if (!app) return "the game's start hook made no application";
    const StoreFile file = app->storeFile();
    Services services;
    services.audio = std::move(audio_);
    services.store = std::make_unique<FileStore>(storePath_.empty() ? defaultStorePath(file.dataFolder) : storePath_,
                                                 file.header);
    services.host = std::move(host_);
    services.contentLoader = std::move(loader_);
    services.resourcesDir = resourcesDir_;
    // Installed before launch so that the application finds its services from its first callback.
    installServices(std::move(services));
    // host_, audio_ and loader_ are empty from here on; the flag keeps them from being installed a
    // second time.
    launched_ = true;
    launchApplication([&] { director.setView(std::make_unique<View>(kViewName, frame)); });
    return {};
}

void Session::drawFrame() {
    Director::get().runFrame();
    if (afterFrame_) afterFrame_();
}

// Queued rather than delivered here; the Director decides when the application sees it.
void Session::touch(TouchPhase phase, int id, Vec2 viewPoint) { Director::get().queueTouch(phase, id, viewPoint); }

void Session::pause() {
    if (launched_) Application::instance()->onEnterBackground();
}

void Session::resume() {
    if (launched_) Application::instance()->onEnterForeground();
}

std::string Session::dumpState() { return dumpState_ ? dumpState_() : std::string(); }

Session& startSession(JavaVM* vm, SessionParts parts) {
    // Once a session exists, the parts of a later call are discarded.
    if (!theSession) theSession = new Session(vm, std::move(parts));
    return *theSession;
}

Session* session() { return theSession; }

}  // namespace engine::jni
