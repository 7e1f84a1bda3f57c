#include "engine/jni/session.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/store.h"
#include "engine/headless/state_dump.h"
#include "engine/jni/jni_host.h"
#include "engine/sdl/content_loader.h"

namespace engine::jni {
namespace {

// A host that never asks for a dump must not grow without end: past this many
// records since the last dump the older ones are dropped.
constexpr std::size_t kMaxKeptRecords = 10000;

// Lives until the process ends, like the VM it serves: it is never destroyed,
// so nothing at exit can log into a session that has gone.
Session* theSession = nullptr;

// The view the platform makes for its surface before launch.
constexpr const char* kViewName = "host surface";

}  // namespace

Session::Session(JavaVM* vm) {
    setLogSink([this](std::string_view tag, std::string_view text) { keepLog(tag, text); });
    setHost(std::make_unique<JniHost>(vm));
    auto audio = std::make_unique<headless::RecordingAudio>();
    audio_ = audio.get();
    setAudio(std::move(audio));
    // The library draws nothing: pictures keep only their file's bytes.
    content().setLoader(sdl::makeContentLoader(sdl::PictureMemory::FileBytes));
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
    trimRecords();
}

void Session::touch(TouchPhase phase, int id, Vec2 viewPoint) { Director::get().queueTouch(phase, id, viewPoint); }

void Session::pause() {
    if (launched_) Application::instance()->onEnterBackground();
}

void Session::resume() {
    if (launched_) Application::instance()->onEnterForeground();
}

std::string Session::dumpState() {
    const Director& director = Director::get();
    const Scene* scene = director.runningScene();
    headless::DumpInput input;
    input.time = director.time();
    input.layer = scene ? scene->layer() : nullptr;
    input.app = Application::instance();
    input.sounds = audio_->calls();
    // Host commands go to the VM; the host side sees them.
    input.log = log_;
    input.store = store().all();
    std::string dump = headless::stateDump(input);
    audio_->clear();
    log_.clear();
    return dump;
}

void Session::keepLog(std::string_view tag, std::string_view text) {
    // The host's log: standard error here, as logcat would show it.
    std::fprintf(stderr, "%c/%.*s: %.*s\n", tag == kWarningTag ? 'W' : 'D', static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(text.size()), text.data());
    log_.push_back({std::string(tag), std::string(text)});
}

void Session::trimRecords() {
    if (log_.size() > 2 * kMaxKeptRecords) log_.erase(log_.begin(), log_.end() - kMaxKeptRecords);
    if (audio_->calls().size() > kMaxKeptRecords) audio_->clear();
}

Session& startSession(JavaVM* vm) {
    if (!theSession) theSession = new Session(vm);
    return *theSession;
}

Session* session() { return theSession; }

}  // namespace engine::jni
