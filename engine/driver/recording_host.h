#pragma once
// A host with no virtual machine: commands sent to a found static method are
// recorded in order. Local references are tracked so tests can check that
// each one made is deleted again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/host.h"

namespace engine::driver {

inline constexpr std::string_view kHostLogTag = "host";

class RecordingHost : public Host {
public:
    // By default the host has every receiver asked for.
    RecordingHost() = default;
    // Only this static method of this class is found.
    void acceptOnly(std::string classPath, std::string method);
    // No receiver: every lookup fails with one log line, as the native
    // interface support writes it.
    void removeReceiver();

    bool getStaticMethod(HostMethod& out, const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void* newString(const HostMethod& method, const char* text) override;
    void callStaticVoid(const HostMethod& method, void* stringArgument) override;
    void deleteLocalRef(const HostMethod& method, void* ref) override;

    // Texts passed to found methods, in order.
    const std::vector<std::string>& commands() const { return commands_; }
    // Local references (classes and strings) made and not yet deleted.
    std::size_t liveReferences() const { return live_.size(); }

private:
    enum class Mode { Any, Only, None };
    struct Reference {
        bool isString = false;
        std::string text;
    };
    const Reference* find(const void* ref) const;

    Mode mode_ = Mode::Any;
    std::string classPath_;
    std::string method_;
    std::vector<std::string> commands_;
    std::vector<std::unique_ptr<Reference>> live_;
};

}  // namespace engine::driver
