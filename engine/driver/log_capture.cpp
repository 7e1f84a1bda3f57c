/*
 * Registers itself as the log sink for as long as it lives, keeps a copy of each line and sets an
 * empty sink on destruction.
 */
#include "engine/driver/log_capture.h"

#include "engine/core/log.h"

namespace engine::driver {

std::string LogEntry::line() const {
    if (tag == kGameLogTag) return text;
    return tag + ": " + text;
}

LogCapture::LogCapture(Echo echo) : echo_(echo) {
    // The sink holds a bare this, so the capture must stay at one address until its destructor
    // runs.
    setLogSink([this](std::string_view tag, std::string_view text) { add(tag, text); });
}

LogCapture::~LogCapture() { setLogSink({}); }

void LogCapture::keepLast(std::size_t count) {
    // Without the size check, end() minus count could land before begin().
    if (entries_.size() > count) entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(count));
}

void LogCapture::add(std::string_view tag, std::string_view text) {
    entries_.push_back({std::string(tag), std::string(text)});
    if (echo_ == Echo::Everything || (echo_ == Echo::Warnings && tag == kWarningTag)) printLogLine(tag, text);
}

}  // namespace engine::driver
