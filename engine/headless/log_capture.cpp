/*
 * Diverts the engine's log into a list for as long as the capture object lives, copying warnings
 * to standard error when asked.
 */
#include "engine/headless/log_capture.h"

#include <cstdio>

#include "engine/core/log.h"

namespace engine::headless {

std::string LogEntry::line() const {
    if (tag == kGameLogTag) return text;
    return tag + ": " + text;
}

LogCapture::LogCapture(bool echoWarnings) : echoWarnings_(echoWarnings) {
    setLogSink([this](std::string_view tag, std::string_view text) { add(tag, text); });
}

// The sink holds this object's address, so it must be cleared before the entries go.
LogCapture::~LogCapture() { setLogSink({}); }

void LogCapture::add(std::string_view tag, std::string_view text) {
    entries_.push_back({std::string(tag), std::string(text)});
    if (echoWarnings_ && tag == kWarningTag) {
        std::fprintf(stderr, "W/%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(text.size()), text.data());
    }
}

}  // namespace engine::headless
