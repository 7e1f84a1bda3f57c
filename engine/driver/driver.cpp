/*
 * Runs a game one frame per call and records what it does to sound, host, store and log. launch()
 * is the gate: frames, touches and lifecycle calls pass through it, while screen sizes, store
 * values and random draws can be set ahead of it. Scripts are parsed first and then carried out
 * through the same methods that tests call. Once the backend reports that it is done, stopped_
 * stays set and no further frame runs.
 */
#include "engine/driver/driver.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <span>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/launch.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/driver/content_check.h"
#include "engine/driver/script.h"
#include "engine/driver/state_dump.h"

namespace engine::driver {
namespace {

std::unique_ptr<Store> makeStore(const DriverOptions& options) {
    if (options.storePath.empty()) return std::make_unique<MemoryStore>();
    return std::make_unique<FileStore>(options.storePath, options.storeFile.header);
}

// The entries after the first `count` (fewer if a recorder was cleared since).
template <class T>
std::span<const T> since(const std::vector<T>& entries, std::size_t count) {
    // Clamped because a subspan starting past the end is undefined: a mark of 5 on a list since
    // cut to 2 entries gives an empty span.
    return std::span(entries).subspan(std::min(count, entries.size()));
}

}  // namespace

Driver::Driver(std::function<void()> startHook, DriverOptions options, std::unique_ptr<DriverBackend> backend)
    : startHook_(std::move(startHook)),
      options_(std::move(options)),
      backend_(std::move(backend)),
      log_(options_.echoWarnings ? LogCapture::Echo::Warnings : LogCapture::Echo::Nothing) {
    // State left by an earlier run goes first, so neither its scenes, its application nor its
    // queued random values reach this one.
    Director& director = Director::get();
    director.reset();
    director.setRenderer(nullptr);
    Application::destroyInstance();
    clearQueuedRandom();

    Services services;
    // Ownership of the recorders and the store moves into the installed services; the raw pointers
    // taken before each move stay usable only while those services keep the objects.
    auto audio = std::make_unique<RecordingAudio>(backend_->makePlayback());
    audio_ = audio.get();
    services.audio = std::move(audio);
    auto host = std::make_unique<RecordingHost>();
    host_ = host.get();
    services.host = std::move(host);
    services.store = makeStore(options_);
    store_ = services.store.get();
    services.contentLoader = backend_->makeContentLoader();
    services.resourcesDir = options_.resourcesDir;
    content().clear();
    installServices(std::move(services));
}

Driver::~Driver() {
    Director::get().reset();
    Application::destroyInstance();
    clearQueuedRandom();
    // The backend's playback goes with the backend.
    setAudio(nullptr);
}

void Driver::screen(int width, int height) {
    width_ = width;
    height_ = height;
    // Before launch the size is only remembered, and launch() reads it from width_ and height_.
    if (launched_) backend_->resize({static_cast<float>(width), static_cast<float>(height)});
}

void Driver::storeValue(const std::string& key, int value) { store_->setInteger(key, value); }

bool Driver::launch() {
    if (launchTried_) return launched_;
    // Set before any work, so a failed launch is neither retried nor warned about again by the
    // many methods that call this one. launched_ turns true only at the end, so app() is null
    // while the start hook runs.
    launchTried_ = true;
    const std::string missing = missingContentMessage(options_.resourcesDir, options_.requiredContent);
    if (!missing.empty()) {
        warn("%s", missing.c_str());
        return false;
    }
    // The hook has to come first, since it creates the application that launchApplication then
    // starts.
    startHook_();
    const Size screen{static_cast<float>(width_), static_cast<float>(height_)};
    if (!launchApplication([&] { backend_->beforeLaunch(screen); })) {
        warn("the start hook made no application");
        return false;
    }
    launched_ = backend_->afterLaunch();
    return launched_;
}

void Driver::stepFrame() {
    if (stopped_ || !launch()) return;
    Director::get().runFrame();
    ++frames_;
    // The frame is already counted when showFrame() asks to stop, so time() includes the last one.
    stopped_ = !backend_->showFrame();
}

void Driver::wait(double seconds) {
    // The guard also keeps a negative product from turning into a huge unsigned count. At 60
    // frames a second, 0.01 s is 0.6 and runs one frame, while 0.005 s is 0.3 and runs none.
    if (seconds > 0) runFrames(static_cast<std::uint64_t>(std::llround(seconds * kFramesPerSecond)));
}

void Driver::runFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count && !stopped_; ++i) stepFrame();
}

void Driver::touch(TouchPhase phase, Vec2 scenePoint, int id) {
    if (!launch()) return;
    Director& director = Director::get();
    // The director's queue takes view pixels, so the scene point is converted back with the view's
    // size at the time of queuing.
    director.queueTouch(phase, id, director.view()->sceneToView(scenePoint));
}

void Driver::down(Vec2 scenePoint, int id) { touch(TouchPhase::Began, scenePoint, id); }
void Driver::move(Vec2 scenePoint, int id) { touch(TouchPhase::Moved, scenePoint, id); }
void Driver::up(Vec2 scenePoint, int id) { touch(TouchPhase::Ended, scenePoint, id); }

void Driver::tap(Vec2 scenePoint) {
    down(scenePoint);
    stepFrame();
    // Left in the queue: the game sees the touch end only when a later frame runs.
    up(scenePoint);
}

void Driver::draw(const std::vector<std::uint32_t>& values) {
    // Nothing is launched here, so values can be queued ahead of the launch.
    for (const std::uint32_t value : values) queueRandom(value);
}

void Driver::background() {
    if (launch()) app()->onEnterBackground();
}

void Driver::foreground() {
    if (launch()) app()->onEnterForeground();
}

Application* Driver::app() const { return launched_ ? Application::instance() : nullptr; }

Layer* Driver::layer() const {
    const Scene* scene = Director::get().runningScene();
    return scene ? scene->layer() : nullptr;
}

std::vector<std::string> Driver::logLines() const {
    std::vector<std::string> lines;
    for (const LogEntry& entry : log()) lines.push_back(entry.line());
    return lines;
}

std::string Driver::dump() {
    // The result is ignored on purpose: after a failed launch the dump is still made, with a null
    // app.
    launch();
    const std::vector<AudioCall>& sounds = audio_->calls();
    const std::vector<std::string>& commands = host_->commands();
    const std::vector<LogEntry>& lines = log_.entries();
    DumpInput input;
    input.time = time();
    input.layer = layer();
    input.app = app();
    // These spans point into the recorders' own lists, so the text is built before the marks move.
    // If 3 sounds were dumped earlier and 5 are recorded now, the last 2 are listed.
    input.sounds = since(sounds, dumpedSounds_);
    input.host = since(commands, dumpedHost_);
    input.log = since(lines, dumpedLog_);
    input.store = store_->all();
    std::string text = stateDump(input);
    dumpedSounds_ = sounds.size();
    dumpedHost_ = commands.size();
    dumpedLog_ = lines.size();
    return text;
}

bool Driver::screenshot(const std::string& path) {
    if (!launch()) return false;
    return backend_->screenshot(path);
}

int Driver::runScript(std::string_view text, std::ostream& out, std::ostream& err) {
    const Script script = parseScript(text);
    if (!script.error.empty()) {
        err << script.error << '\n';
        return 2;
    }
    // launch() makes the same check but reports through the log. Doing it here sends the message
    // to err before any line has taken effect, even for a script that never launches.
    const std::string missing = missingContentMessage(options_.resourcesDir, options_.requiredContent);
    if (!missing.empty()) {
        err << missing << '\n';
        return 1;
    }
    if (stopped_) {
        err << "the window was closed before the script\n";
        return 1;
    }
    for (const ScriptLine& line : script.lines) {
        // The methods called below launch by themselves, but most of them return silently when
        // that fails. Trying it here ties the failure to its line, and leaves the Launch case with
        // nothing to do.
        if ((needsApp(line.command) || line.command == ScriptCommand::Launch) && !launch()) {
            err << "line " << line.number << ": the app could not be launched: " << line.text << '\n';
            return 1;
        }
        switch (line.command) {
        case ScriptCommand::Screen: screen(line.width, line.height); break;
        case ScriptCommand::Store: storeValue(line.key, line.value); break;
        case ScriptCommand::Launch: break;
        // The line already carries a frame count, so wait() and its rounding are bypassed.
        case ScriptCommand::Wait: runFrames(line.frames); break;
        case ScriptCommand::Down: down({line.x, line.y}, line.id); break;
        case ScriptCommand::Move: move({line.x, line.y}, line.id); break;
        case ScriptCommand::Up: up({line.x, line.y}, line.id); break;
        case ScriptCommand::Tap: tap({line.x, line.y}); break;
        case ScriptCommand::Draw: draw(line.draws); break;
        case ScriptCommand::Background: background(); break;
        case ScriptCommand::Foreground: foreground(); break;
        case ScriptCommand::Dump: out << dump() << '\n'; break;
        case ScriptCommand::Screenshot:
            if (!screenshot(line.path)) {
                err << "line " << line.number << ": the screenshot could not be written: " << line.text << '\n';
                return 1;
            }
            break;
        }
        // Checked after every line, the last included, so a window closed during the final wait
        // still gives 1.
        if (stopped_) {
            err << "line " << line.number << ": the window was closed; the run stops here: " << line.text << '\n';
            return 1;
        }
    }
    out.flush();
    return 0;
}

}  // namespace engine::driver
