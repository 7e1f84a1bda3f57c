#pragma once
// The engine's host interface over JNI. Every call works on the environment of
// the calling thread (attached to the VM when it is not yet), and no Java
// exception is ever left pending: a failed lookup, a string the VM cannot make
// and an exception thrown by the host method are each cleared and written to
// the log under kJniLogTag.

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/core/host.h"

namespace engine::jni {

inline constexpr std::string_view kJniLogTag = "jni";

class JniHost : public Host {
public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    bool getStaticMethod(HostMethod& out, const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void* newString(const HostMethod& method, const char* text) override;
    void callStaticVoid(const HostMethod& method, void* stringArgument) override;
    void deleteLocalRef(const HostMethod& method, void* ref) override;

private:
    JavaVM* vm_;
};

// The calling thread's environment, attaching the thread when it is not yet
// (and detaching it again when the thread ends); null if the VM refuses.
JNIEnv* currentEnv(JavaVM* vm);

// If an exception is pending: clears it and logs "<context>: <exception>";
// returns whether there was one.
bool clearPendingException(JNIEnv* env, std::string_view context);

}  // namespace engine::jni
