/*
 * Implements the JNI calls that the fake VM answers, as plain functions placed in the function
 * tables of its JNIEnv and JavaVM. They find the one live Jvm object through a file-level pointer,
 * so a Jvm must exist before its tables are used. A simulated failure raises a pending exception
 * and returns null; until that is cleared, guard() records a violation and turns away the calls
 * that consult it. Object references are numbers that stand for a kind and a text, kept in a map
 * until DeleteLocalRef removes them.
 */
#include "fake_jvm.h"

#include <cstdarg>
#include <cstdint>
#include <stdexcept>

namespace fake {
namespace {

Jvm* instance = nullptr;

// Method ids are never dereferenced: two fixed markers serve.
jmethodID staticMethodId() { return reinterpret_cast<jmethodID>(std::uintptr_t{0x51}); }
// Differs from the static marker so that a call can tell which lookup its id came from.
jmethodID toStringId() { return reinterpret_cast<jmethodID>(std::uintptr_t{0x52}); }

jclass JNICALL findClass(JNIEnv*, const char* name) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("FindClass")) return nullptr;
    if (!jvm.hasClass(name)) {
        jvm.raise(std::string("java.lang.NoClassDefFoundError: ") + name);
        return nullptr;
    }
    // The path becomes the reference's text, which getStaticMethodId reads back to build its
    // lookup key.
    return static_cast<jclass>(jvm.newRef("class", name));
}

jmethodID JNICALL getStaticMethodId(JNIEnv*, jclass cls, const char* name, const char* signature) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("GetStaticMethodID")) return nullptr;
    const std::string* path = jvm.refText(cls, "class", "GetStaticMethodID");
    if (!path) return nullptr;
    if (!jvm.hasMethod(*path + "." + name + signature)) {
        jvm.raise(std::string("java.lang.NoSuchMethodError: ") + name);
        return nullptr;
    }
    return staticMethodId();
}

jstring JNICALL newStringUtf(JNIEnv*, const char* text) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("NewStringUTF")) return nullptr;
    if (jvm.stringsFail) {
        jvm.raise("java.lang.OutOfMemoryError: Java heap space");
        return nullptr;
    }
    return static_cast<jstring>(jvm.newRef("string", text));
}

// The C++ CallStaticVoidMethod in jni.h packs its arguments into a va_list and lands here. One
// jstring is read, so only methods taking a single string fit.
void JNICALL callStaticVoidMethodV(JNIEnv*, jclass cls, jmethodID method, va_list args) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("CallStaticVoidMethod")) return;
    if (!jvm.refText(cls, "class", "CallStaticVoidMethod")) return;
    if (method != staticMethodId()) jvm.violations.push_back("CallStaticVoidMethod: unknown method id");
    auto argument = va_arg(args, jstring);
    // A null argument and a dead reference are both received as "null"; the dead one also leaves a
    // violation.
    const std::string* text = argument ? jvm.refText(argument, "string", "CallStaticVoidMethod") : nullptr;
    jvm.received.push_back(text ? *text : "null");
    // Raised after the argument is stored, so a call that throws still counts as received.
    if (jvm.callThrows) jvm.raise("java.lang.IllegalStateException: host refused " + jvm.received.back());
}

// No guard() here, nor in the two functions after it: JNI allows them while an exception is
// pending, and they are how a caller gets out of that state.
jboolean JNICALL exceptionCheck(JNIEnv*) { return Jvm::current().exceptionPending() ? JNI_TRUE : JNI_FALSE; }

jthrowable JNICALL exceptionOccurred(JNIEnv*) {
    Jvm& jvm = Jvm::current();
    if (!jvm.exceptionPending()) return nullptr;
    // Makes a new local reference at each call and leaves the exception pending; the caller must
    // clear it before the guarded getObjectClass, and delete the reference.
    return static_cast<jthrowable>(jvm.newRef("throwable", jvm.pending()));
}

void JNICALL exceptionClear(JNIEnv*) { Jvm::current().clearPending(); }

jclass JNICALL getObjectClass(JNIEnv*, jobject object) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("GetObjectClass")) return nullptr;
    if (!jvm.refText(object, "throwable", "GetObjectClass")) return nullptr;
    return static_cast<jclass>(jvm.newRef("class", "java/lang/Throwable"));
}

jmethodID JNICALL getMethodId(JNIEnv*, jclass cls, const char* name, const char* signature) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("GetMethodID")) return nullptr;
    if (!jvm.refText(cls, "class", "GetMethodID")) return nullptr;
    if (std::string(name) != "toString" || std::string(signature) != "()Ljava/lang/String;") {
        jvm.raise(std::string("java.lang.NoSuchMethodError: ") + name);
        return nullptr;
    }
    return toStringId();
}

jobject JNICALL callObjectMethodV(JNIEnv*, jobject object, jmethodID method, va_list) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("CallObjectMethod")) return nullptr;
    const std::string* text = jvm.refText(object, "throwable", "CallObjectMethod");
    if (!text || method != toStringId()) return nullptr;
    if (jvm.describeThrows) {
        jvm.raise("java.lang.OutOfMemoryError: while describing");
        return nullptr;
    }
    return jvm.newRef("string", *text);
}

const char* JNICALL getStringUtfChars(JNIEnv*, jstring string, jboolean* isCopy) {
    Jvm& jvm = Jvm::current();
    if (!jvm.guard("GetStringUTFChars")) return nullptr;
    if (isCopy) *isCopy = JNI_FALSE;
    const std::string* text = jvm.refText(string, "string", "GetStringUTFChars");
    // Points into the reference's own text, not a copy, so it holds only until that reference is
    // deleted; this is also why releasing has nothing to do.
    return text ? text->c_str() : nullptr;
}

void JNICALL releaseStringUtfChars(JNIEnv*, jstring, const char*) {}

void JNICALL deleteLocalRef(JNIEnv*, jobject ref) {
    if (ref) Jvm::current().deleteRef(ref);
}

jint JNICALL getEnv(JavaVM*, void** env, jint) {
    Jvm& jvm = Jvm::current();
    if (!jvm.threadAttached) {
        *env = nullptr;
        return JNI_EDETACHED;
    }
    *env = jvm.env();
    return JNI_OK;
}

jint JNICALL attachCurrentThread(JavaVM*, void** env, void*) {
    Jvm& jvm = Jvm::current();
    // A refusal comes before the count, so attachCount holds successful attaches only.
    if (jvm.attachRefused) return JNI_ERR;
    ++jvm.attachCount;
    jvm.threadAttached = true;
    *env = jvm.env();
    return JNI_OK;
}

jint JNICALL detachCurrentThread(JavaVM*) {
    Jvm& jvm = Jvm::current();
    ++jvm.detachCount;
    jvm.threadAttached = false;
    return JNI_OK;
}

}  // namespace

Jvm::Jvm() {
    // Tested before instance is set: when this throws, no destructor runs for the new object, and
    // the first VM stays current.
    if (instance) throw std::logic_error("one fake VM at a time");
    instance = this;
    // Entries not set here stay null from the tables' {} initialisers, so host code that starts to
    // use another JNI function needs it added here first.
    functions_.FindClass = findClass;
    functions_.GetStaticMethodID = getStaticMethodId;
    functions_.NewStringUTF = newStringUtf;
    functions_.CallStaticVoidMethodV = callStaticVoidMethodV;
    functions_.ExceptionCheck = exceptionCheck;
    functions_.ExceptionOccurred = exceptionOccurred;
    functions_.ExceptionClear = exceptionClear;
    functions_.GetObjectClass = getObjectClass;
    functions_.GetMethodID = getMethodId;
    functions_.CallObjectMethodV = callObjectMethodV;
    functions_.GetStringUTFChars = getStringUtfChars;
    functions_.ReleaseStringUTFChars = releaseStringUtfChars;
    functions_.DeleteLocalRef = deleteLocalRef;
    invoke_.GetEnv = getEnv;
    invoke_.AttachCurrentThread = attachCurrentThread;
    invoke_.DetachCurrentThread = detachCurrentThread;
    // These pointers lead into this same object, so it must stay where it was built.
    env_.functions = &functions_;
    vm_.functions = &invoke_;
}

Jvm::~Jvm() { instance = nullptr; }

Jvm& Jvm::current() {
    if (!instance) throw std::logic_error("no fake VM");
    return *instance;
}

jobject Jvm::newRef(std::string kind, std::string text) {
    // Numbers start at 1 and are not reused, so null is not a live reference and a deleted one
    // stays recognisable.
    const long id = nextRef_++;
    refs_[id] = {std::move(kind), std::move(text)};
    return reinterpret_cast<jobject>(id);
}

// Null, deleted and wrong-kind references all end as a violation and nullptr. A good result points
// into the map and is valid until the reference is deleted.
const std::string* Jvm::refText(jobject ref, const char* kind, const char* call) {
    const auto found = refs_.find(reinterpret_cast<long>(ref));
    if (found == refs_.end() || found->second.kind != kind) {
        violations.push_back(std::string(call) + ": not a live " + kind + " reference");
        return nullptr;
    }
    return &found->second.text;
}

void Jvm::deleteRef(jobject ref) {
    if (refs_.erase(reinterpret_cast<long>(ref)) == 0) violations.push_back("DeleteLocalRef: not a live reference");
}

bool Jvm::guard(const char* call) {
    // An empty text means no exception, so raise() needs a non-empty one to have an effect.
    if (pending_.empty()) return true;
    violations.push_back(std::string(call) + " called with " + pending_ + " pending");
    return false;
}

}  // namespace fake
