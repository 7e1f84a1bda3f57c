#pragma once
// Captures the engine's log while it lives (the driver's `log`).

#include <string>
#include <string_view>
#include <vector>

namespace engine::headless {

struct LogEntry {
    std::string tag;
    std::string text;
    // As a dump lists it: the text alone under the game's tag, "<tag>: <text>"
    // under any other tag.
    std::string line() const;
};

class LogCapture {
public:
    // With `echoWarnings`, warnings also go to standard error as they would
    // without a capture.
    explicit LogCapture(bool echoWarnings = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }

private:
    void add(std::string_view tag, std::string_view text);
    std::vector<LogEntry> entries_;
    bool echoWarnings_;
};

}  // namespace engine::headless
