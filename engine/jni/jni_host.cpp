/*
 * Lets engine code call static Java methods through opaque handles. getStaticMethod fills a
 * HostMethod with the thread's environment, a class reference and a method id; newString and
 * callStaticVoid then work from that handle, and deleteLocalRef releases what they used. A handle
 * belongs to the thread that looked it up, since JNI environments and local references are not
 * valid on another. Failures end as a log line and a null, false or skipped call.
 */
#include "engine/jni/jni_host.h"

#include "engine/core/log.h"

namespace engine::jni {
namespace {

// A thread this code attached to the VM is detached again when it ends.
struct AttachedThread {
    // Stays null on a thread that was attached elsewhere, such as one Java started; detaching that
    // one is not this code's business.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

// The exception's toString(); it is already cleared, so Java may be called.
std::string describe(JNIEnv* env, jthrowable error) {
    std::string text = "(no description)";
    if (!error) return text;
    jclass errorClass = env->GetObjectClass(error);
    // A failed lookup leaves the default text standing, so the caller still has something to log.
    jmethodID toString = errorClass ? env->GetMethodID(errorClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (description && !env->ExceptionCheck()) {
            if (const char* chars = env->GetStringUTFChars(description, nullptr)) {
                text = chars;
                env->ReleaseStringUTFChars(description, chars);
            }
        }
        if (description) env->DeleteLocalRef(description);
    }
    // An exception raised while describing is dropped with the first.
    env->ExceptionClear();
    // DeleteLocalRef is among the few JNI calls allowed with an exception pending, but GetMethodID
    // and CallObjectMethod are not, hence the clearing before and after them.
    if (errorClass) env->DeleteLocalRef(errorClass);
    return text;
}

void logError(std::string_view text) { logLine(kJniLogTag, text); }

}  // namespace

JNIEnv* currentEnv(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    // Attach only a thread the VM reports as detached; another status, such as an unsupported
    // version, would not be cured by attaching.
    if (state != JNI_EDETACHED || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    // Reached only after attaching here, which arms the detach at thread end.
    attachedThread.vm = vm;
    return static_cast<JNIEnv*>(env);
}

bool clearPendingException(JNIEnv* env, std::string_view context) {
    if (!env->ExceptionCheck()) return false;
    // Take the reference before clearing: afterwards the VM no longer hands the exception out, and
    // describe() needs it to call toString().
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    const std::string text = describe(env, error);
    if (error) env->DeleteLocalRef(error);
    logError(std::string(context) + ": " + text);
    return true;
}

bool JniHost::getStaticMethod(HostMethod& out, const std::string& classPath, const std::string& method,
                              const std::string& signature) {
    // A failed lookup leaves an empty handle, which the other methods turn down by its null
    // fields.
    out = {};
    JNIEnv* env = currentEnv(vm_);
    if (!env) {
        logError("no JNI environment for this thread: " + classPath + "." + method + " not looked up");
        return false;
    }
    jclass hostClass = env->FindClass(classPath.c_str());
    if (!hostClass) {
        const std::string context = "class " + classPath + " not found";
        // Logs once either way: with the exception's text if the VM raised one, else the bare
        // context.
        if (!clearPendingException(env, context)) logError(context);
        return false;
    }
    jmethodID methodId = env->GetStaticMethodID(hostClass, method.c_str(), signature.c_str());
    if (!methodId) {
        const std::string context = "static method " + classPath + "." + method + signature + " not found";
        if (!clearPendingException(env, context)) logError(context);
        env->DeleteLocalRef(hostClass);
        return false;
    }
    // The class reference passes to the caller, who frees it with deleteLocalRef; on a native
    // thread that does not return to Java, unfreed local references pile up.
    out = {env, hostClass, methodId};
    return true;
}

void* JniHost::newString(const HostMethod& method, const char* text) {
    auto* env = static_cast<JNIEnv*>(method.env);
    if (!env) return nullptr;
    if (!text) {
        logError("host string not made: no text");
        return nullptr;
    }
    jstring string = env->NewStringUTF(text);
    if (!string && !clearPendingException(env, "host string not made")) logError("host string not made");
    return string;
}

void JniHost::callStaticVoid(const HostMethod& method, void* stringArgument) {
    auto* env = static_cast<JNIEnv*>(method.env);
    if (!env || !method.classRef || !method.methodId) return;
    // A text that could not be made is not sent as a null.
    if (!stringArgument) {
        logError("host method not called: no host string");
        return;
    }
    env->CallStaticVoidMethod(static_cast<jclass>(method.classRef), static_cast<jmethodID>(method.methodId),
                              static_cast<jstring>(stringArgument));
    // Cleared at once, as a pending exception would make the next JNI call invalid.
    clearPendingException(env, "host method threw");
}

void JniHost::deleteLocalRef(const HostMethod& method, void* ref) {
    auto* env = static_cast<JNIEnv*>(method.env);
    if (env && ref) env->DeleteLocalRef(static_cast<jobject>(ref));
}

}  // namespace engine::jni
