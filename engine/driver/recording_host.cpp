/*
 * Stands in for the platform by handing out addresses of its own Reference objects as local
 * references and checking them when they come back. getStaticMethod and newString add to live_,
 * callStaticVoid records the text of a live string, and deleteLocalRef frees the entry.
 */
#include "engine/driver/recording_host.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine::driver {

void RecordingHost::acceptOnly(std::string classPath, std::string method) {
    mode_ = Mode::Only;
    classPath_ = std::move(classPath);
    method_ = std::move(method);
}

void RecordingHost::removeReceiver() { mode_ = Mode::None; }

bool RecordingHost::getStaticMethod(HostMethod& out, const std::string& classPath, const std::string& method,
                                    const std::string& signature) {
    // The signature plays no part in the match; it appears only in the failure line.
    const bool found =
        mode_ == Mode::Any || (mode_ == Mode::Only && classPath == classPath_ && method == method_);
    if (!found) {
        logLine(kHostLogTag, format("failed to find static method %s%s of class %s", method.c_str(),
                                    signature.c_str(), classPath.c_str()));
        return false;
    }
    // Each Reference has its own allocation, so its address stays the same while live_ grows or
    // loses other entries.
    live_.push_back(std::make_unique<Reference>());
    out.env = this;
    out.classRef = live_.back().get();
    // The host's own address marks a method found here; callStaticVoid compares against it.
    out.methodId = this;
    return true;
}

void* RecordingHost::newString(const HostMethod&, const char* text) {
    // Null text makes no reference, so there is nothing to delete afterwards.
    if (!text) return nullptr;
    live_.push_back(std::make_unique<Reference>(Reference{true, text}));
    return live_.back().get();
}

void RecordingHost::callStaticVoid(const HostMethod& method, void* stringArgument) {
    const Reference* argument = find(stringArgument);
    if (method.methodId != this || !find(method.classRef) || !argument || !argument->isString) {
        logLine(kHostLogTag, "call of a static method without a found method and a live string");
        return;
    }
    // The text is copied, so the command remains after its string reference is deleted.
    commands_.push_back(argument->text);
}

void RecordingHost::deleteLocalRef(const HostMethod&, void* ref) {
    const auto entry = std::find_if(live_.begin(), live_.end(),
                                    [ref](const std::unique_ptr<Reference>& r) { return r.get() == ref; });
    if (entry == live_.end()) {
        logLine(kHostLogTag, "deleteLocalRef of a reference that is not live");
        return;
    }
    live_.erase(entry);
}

// Compares addresses only and never reads through ref, so a pointer that is not in live_ just
// gives null.
const RecordingHost::Reference* RecordingHost::find(const void* ref) const {
    for (const auto& r : live_) {
        if (r.get() == ref) return r.get();
    }
    return nullptr;
}

}  // namespace engine::driver
