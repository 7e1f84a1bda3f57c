#pragma once
// The host app's native interface, as the engine offers it: look up a static
// method of a host class for the current thread, make a host string, call the
// method with it, and delete the local references. On Android this is JNI;
// elsewhere a backend records or logs the calls.

#include <string>

namespace engine {

// What a lookup yields: the thread's environment, the class and the method.
struct HostMethod {
    void* env = nullptr;
    void* classRef = nullptr;
    void* methodId = nullptr;
};

class Host {
public:
    virtual ~Host() = default;
    // False when there is no environment, class or method; the host writes
    // its own error line to the log then.
    virtual bool getStaticMethod(HostMethod& out, const std::string& classPath,
                                 const std::string& method, const std::string& signature) = 0;
    // A host string made from zero-terminated text; null if it cannot be made.
    virtual void* newString(const HostMethod& method, const char* text) = 0;
    virtual void callStaticVoid(const HostMethod& method, void* stringArgument) = 0;
    virtual void deleteLocalRef(const HostMethod& method, void* ref) = 0;
};

// A host with no receiver: every lookup fails quietly.
class NoHost : public Host {
public:
    bool getStaticMethod(HostMethod&, const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    void* newString(const HostMethod&, const char*) override { return nullptr; }
    void callStaticVoid(const HostMethod&, void*) override {}
    void deleteLocalRef(const HostMethod&, void*) override {}
};

}  // namespace engine
