// The native methods of the engine's Java class com.example.engine.EngineLib:
// with the load entry (load_entry.cpp), the only symbols the library shows.
//
// No C++ exception crosses into the VM: each native turns one into a Java
// RuntimeException. Calls out of order throw IllegalStateException.

#include <jni.h>

#include <exception>
#include <string>
#include <type_traits>

#include "engine/jni/java_string.h"
#include "engine/jni/session.h"

namespace {

using engine::jni::Session;

void throwJava(JNIEnv* env, const char* classPath, const std::string& message) {
    if (env->ExceptionCheck()) return;
    if (jclass type = env->FindClass(classPath)) {
        env->ThrowNew(type, message.c_str());
        env->DeleteLocalRef(type);
    }
}

// Runs `body` with the session, or throws IllegalStateException when the
// call needs a launched game and there is none yet.
template <class Body, class Result = std::invoke_result_t<Body, Session&>>
Result withSession(JNIEnv* env, const char* call, bool needsLaunch, Body body) {
    Session* session = engine::jni::session();
    if (!session || (needsLaunch && !session->launched())) {
        throwJava(env, "java/lang/IllegalStateException", std::string(call) + " before surfaceCreated");
        return Result();
    }
    try {
        return body(*session);
    } catch (const std::exception& error) {
        throwJava(env, "java/lang/RuntimeException", std::string(call) + ": " + error.what());
    }
    return Result();
}

// The Java string's text; empty for null. False when the VM could not give
// the characters (an exception is then pending for the caller).
bool readString(JNIEnv* env, jstring string, std::string& out) {
    out.clear();
    if (!string) return true;
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (!chars) return false;
    out = chars;
    env->ReleaseStringUTFChars(string, chars);
    return true;
}

void touch(JNIEnv* env, const char* call, engine::TouchPhase phase, jint id, jfloat x, jfloat y) {
    withSession(env, call, true, [&](Session& session) { session.touch(phase, id, {x, y}); });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_configure(JNIEnv* env, jclass, jstring resourcesDir,
                                                                   jstring storePath) {
    std::string resources;
    std::string store;
    if (!readString(env, resourcesDir, resources) || !readString(env, storePath, store)) return;
    withSession(env, "configure", false, [&](Session& session) {
        if (session.launched()) {
            throwJava(env, "java/lang/IllegalStateException", "configure after surfaceCreated");
            return;
        }
        const std::string error = session.configure(resources, store);
        if (!error.empty()) throwJava(env, "java/lang/IllegalArgumentException", error);
    });
}

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_surfaceCreated(JNIEnv* env, jclass, jint width,
                                                                        jint height) {
    if (width < 1 || height < 1) {
        throwJava(env, "java/lang/IllegalArgumentException",
                  "surface size " + std::to_string(width) + "x" + std::to_string(height) + " is below one pixel");
        return;
    }
    withSession(env, "surfaceCreated", false, [&](Session& session) {
        const std::string error = session.surfaceCreated(width, height);
        if (!error.empty()) throwJava(env, "java/lang/IllegalStateException", error);
    });
}

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_drawFrame(JNIEnv* env, jclass) {
    withSession(env, "drawFrame", true, [](Session& session) { session.drawFrame(); });
}

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_pause(JNIEnv* env, jclass) {
    withSession(env, "pause", false, [](Session& session) { session.pause(); });
}

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_resume(JNIEnv* env, jclass) {
    withSession(env, "resume", false, [](Session& session) { session.resume(); });
}

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_touchDown(JNIEnv* env, jclass, jint id, jfloat x, jfloat y) {
    touch(env, "touchDown", engine::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_touchMove(JNIEnv* env, jclass, jint id, jfloat x, jfloat y) {
    touch(env, "touchMove", engine::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_com_example_engine_EngineLib_touchUp(JNIEnv* env, jclass, jint id, jfloat x, jfloat y) {
    touch(env, "touchUp", engine::TouchPhase::Ended, id, x, y);
}

JNIEXPORT jstring JNICALL Java_com_example_engine_EngineLib_dumpState(JNIEnv* env, jclass) {
    return withSession(env, "dumpState", true, [&](Session& session) {
        // Null with the VM's OutOfMemoryError pending for the caller if it cannot make it.
        return engine::jni::newJavaString(env, session.dumpState());
    });
}

}  // extern "C"
