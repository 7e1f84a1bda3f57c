#pragma once
// The desktop's stand-alone receiver of host commands: every lookup succeeds
// and every command is written to the log as "host: <text>".

#include <memory>
#include <string>
#include <vector>

#include "engine/core/host.h"

namespace engine::sdl {

class LoggingHost : public engine::Host {
public:
    bool getStaticMethod(HostMethod& out, const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void* newString(const HostMethod& method, const char* text) override;
    void callStaticVoid(const HostMethod& method, void* stringArgument) override;
    void deleteLocalRef(const HostMethod& method, void* ref) override;

    // Strings made and not yet deleted.
    std::size_t liveStrings() const { return strings_.size(); }

private:
    std::vector<std::unique_ptr<std::string>> strings_;
};

}  // namespace engine::sdl
