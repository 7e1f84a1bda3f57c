#pragma once
// A stand-in Java VM for the JNI host's failure paths that a real VM cannot
// be made to take on demand (a string it cannot allocate, a thread it refuses
// to attach). It keeps the JNI rules a checking VM keeps: every call made
// while an exception is pending, other than the few JNI allows then, is
// recorded as a violation, and every local reference is tracked.

#include <jni.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fake {

class Jvm {
public:
    Jvm();
    ~Jvm();
    Jvm(const Jvm&) = delete;
    Jvm& operator=(const Jvm&) = delete;

    JavaVM* vm() { return &vm_; }
    JNIEnv* env() { return &env_; }

    // --- what the VM holds ---------------------------------------------------
    void addClass(const std::string& path) { classes_.insert(path); }
    // "path.name(signature)", e.g. "a/B.openURL(Ljava/lang/String;)V".
    void addStaticMethod(const std::string& path, const std::string& name, const std::string& signature) {
        methods_.insert(path + "." + name + signature);
    }

    // --- how it misbehaves ---------------------------------------------------
    bool stringsFail = false;    // NewStringUTF raises OutOfMemoryError
    bool callThrows = false;     // the static method raises an exception
    bool describeThrows = false; // Throwable.toString itself raises one
    bool threadAttached = true;  // GetEnv finds the thread attached
    bool attachRefused = false;  // AttachCurrentThread fails

    // --- what happened -------------------------------------------------------
    std::vector<std::string> received;    // string arguments of the calls, "null" for none
    std::vector<std::string> violations;  // JNI calls made with an exception pending, bad refs
    int attachCount = 0;
    int detachCount = 0;
    bool exceptionPending() const { return !pending_.empty(); }
    std::size_t liveRefCount() const { return refs_.size(); }

    // For the C entry points.
    static Jvm& current();
    jobject newRef(std::string kind, std::string text);
    const std::string* refText(jobject ref, const char* kind, const char* call);
    void deleteRef(jobject ref);
    bool guard(const char* call);  // false (a violation) if an exception is pending
    void raise(std::string throwable) { pending_ = std::move(throwable); }
    const std::string& pending() const { return pending_; }
    void clearPending() { pending_.clear(); }
    bool hasClass(const std::string& path) const { return classes_.count(path) != 0; }
    bool hasMethod(const std::string& key) const { return methods_.count(key) != 0; }

private:
    struct Ref {
        std::string kind;
        std::string text;
    };
    JNINativeInterface_ functions_{};
    JNIInvokeInterface_ invoke_{};
    JNIEnv env_{};
    JavaVM vm_{};
    std::set<std::string> classes_;
    std::set<std::string> methods_;
    std::map<long, Ref> refs_;
    long nextRef_ = 1;
    std::string pending_;
};

}  // namespace fake
