#pragma once
// Captures the engine's log while it lives: the lines a dump reports (the
// driver's `log`, the Android library's dumps).

#include <string>
#include <string_view>
#include <vector>

namespace engine::driver {

struct LogEntry {
    std::string tag;
    std::string text;
    // As a dump lists it: the text alone under the game's tag, "<tag>: <text>"
    // under any other tag.
    std::string line() const;
};

class LogCapture {
public:
    // Which captured lines also go to standard error, as they would without
    // a capture.
    enum class Echo { Nothing, Warnings, Everything };

    explicit LogCapture(Echo echo = Echo::Nothing);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    // Keeps only the newest `count` entries.
    void keepLast(std::size_t count);

private:
    void add(std::string_view tag, std::string_view text);
    std::vector<LogEntry> entries_;
    Echo echo_;
};

}  // namespace engine::driver
