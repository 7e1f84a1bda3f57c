#include "engine/jni/session.h"

#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/director.h"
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
    : dumpState_(std::move(parts.dumpState)), afterFrame_(std::move(parts.afterFrame)) {
    setHost(std::make_unique<JniHost>(vm));
    setAudio(std::move(parts.audio));
    content().setLoader(std::move(parts.loader));
}

std::string Session::configure(const std::string& resourcesDir, const std::string& storePath) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!resourcesDir.empty() && !fs::is_directory(resourcesDir, error)) {
        return "resources folder " + resourcesDir + " does not exist";
    }
    if (!storePath.empty()) {
        const fs::path folder = fs::absolute(storePath, error).parent_path();
        if (!fs::is_directory(folder, error)) return "store folder " + folder.string() + " does not exist";
    }
    if (!resourcesDir.empty()) resourcesDir_ = resourcesDir;
    if (!storePath.empty()) storePath_ = storePath;
    return {};
}

std::string Session::surfaceCreated(int width, int height) {
    Director& director = Director::get();
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    if (launched_) {
        director.view()->setFrameSize(frame);
        return {};
    }
    Application* app = Application::instance();
    if (!app) return "the game's start hook made no application";
    content().setSearchPath(resourcesDir_);
    setStore(std::make_unique<FileStore>(storePath_.empty() ? defaultStorePath() : storePath_));
    app->initSurfaceAttributes();
    director.setView(std::make_unique<View>(kViewName, frame));
    launched_ = true;
    app->onLaunch();
    return {};
}

void Session::drawFrame() {
    Director::get().runFrame();
    if (afterFrame_) afterFrame_();
}

void Session::touch(TouchPhase phase, int id, Vec2 viewPoint) { Director::get().queueTouch(phase, id, viewPoint); }

void Session::pause() {
    if (launched_) Application::instance()->onEnterBackground();
}

void Session::resume() {
    if (launched_) Application::instance()->onEnterForeground();
}

std::string Session::dumpState() { return dumpState_ ? dumpState_() : std::string(); }

Session& startSession(JavaVM* vm, SessionParts parts) {
    if (!theSession) theSession = new Session(vm, std::move(parts));
    return *theSession;
}

Session* session() { return theSession; }

}  // namespace engine::jni
