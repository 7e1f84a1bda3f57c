// The library's load entry, where the Android library is composed: the JNI
// session with the driver's recorders and state dump (the host's dumpState)
// and engine/sdl's decoder for picture and text sizes (the library draws
// nothing, so pictures keep only their file's bytes). Then the game's start
// hook runs, once.

#include <jni.h>

#include <memory>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/services.h"
#include "engine/core/start_hook.h"
#include "engine/driver/log_capture.h"
#include "engine/driver/recording_audio.h"
#include "engine/driver/state_dump.h"
#include "engine/jni/jni_host.h"
#include "engine/jni/session.h"
#include "engine/sdl/content_loader.h"

namespace {

using engine::driver::LogCapture;
using engine::driver::RecordingAudio;

// A host that never asks for a dump must not grow without end: past this many
// records since the last dump the older ones are dropped.
constexpr std::size_t kMaxKeptRecords = 10000;

// What the host's dumps report since the one before: the audio calls and the
// log lines, which also go to standard error as logcat would show them. Lives
// as long as the process, like the session.
class DumpRecords {
public:
    std::unique_ptr<RecordingAudio> makeAudio() {
        auto audio = std::make_unique<RecordingAudio>();
        audio_ = audio.get();
        return audio;
    }

    std::string dump() {
        const engine::Director& director = engine::Director::get();
        const engine::Scene* scene = director.runningScene();
        engine::driver::DumpInput input;
        input.time = director.time();
        input.layer = scene ? scene->layer() : nullptr;
        input.app = engine::Application::instance();
        input.sounds = audio_->calls();
        // Host commands go to the VM; the host side sees them.
        input.log = log_.entries();
        input.store = engine::store().all();
        std::string text = engine::driver::stateDump(input);
        audio_->clear();
        log_.clear();
        return text;
    }

    void trim() {
        if (log_.entries().size() > 2 * kMaxKeptRecords) log_.keepLast(kMaxKeptRecords);
        if (audio_->calls().size() > kMaxKeptRecords) audio_->clear();
    }

private:
    LogCapture log_{LogCapture::Echo::Everything};
    RecordingAudio* audio_ = nullptr;  // owned by the services
};

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = engine::jni::currentEnv(vm);
    if (!env) return JNI_ERR;
    static bool started = false;
    if (!started) {
        started = true;
        auto* records = new DumpRecords();  // never destroyed, as the session
        engine::jni::SessionParts parts;
        parts.audio = records->makeAudio();
        parts.loader = engine::sdl::makeContentLoader(engine::sdl::PictureMemory::FileBytes);
        parts.dumpState = [records] { return records->dump(); };
        parts.afterFrame = [records] { records->trim(); };
        engine::jni::startSession(vm, std::move(parts));
        game_app_init(env);
    }
    return JNI_VERSION_1_6;
}

}  // extern "C"
