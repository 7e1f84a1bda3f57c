#include "engine/sdl/logging_host.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::sdl {

bool LoggingHost::getStaticMethod(HostMethod& out, const std::string&, const std::string&,
                                  const std::string&) {
    // There is no virtual machine: the handles only need to be non-null.
    out.env = this;
    out.classRef = this;
    out.methodId = this;
    return true;
}

void* LoggingHost::newString(const HostMethod&, const char* text) {
    if (text == nullptr) return nullptr;
    strings_.push_back(std::make_unique<std::string>(text));
    return strings_.back().get();
}

void LoggingHost::callStaticVoid(const HostMethod&, void* stringArgument) {
    // Only strings made here are read; anything else is sent as empty text.
    const auto made = std::find_if(strings_.begin(), strings_.end(),
                                   [stringArgument](const auto& s) { return s.get() == stringArgument; });
    logLine("host", "host: " + (made != strings_.end() ? **made : std::string()));
}

void LoggingHost::deleteLocalRef(const HostMethod&, void* ref) {
    // The class reference is this object itself; only strings are owned.
    std::erase_if(strings_, [ref](const auto& s) { return s.get() == ref; });
}

}  // namespace engine::sdl
