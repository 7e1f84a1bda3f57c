#pragma once
// The debug log: lines with a tag. By default they go to standard error as
// "D/<tag>: <text>"; a sink can capture them instead (tests, the driver).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kGameLogTag = "game";
// Warnings are lines under this tag; on standard error they read "W/engine: <text>".
inline constexpr std::string_view kWarningTag = "engine";

void logLine(std::string_view tag, std::string_view text);
// printf-style, under the game's tag.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Engine warnings (missing files, damaged store, no audio device).
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes one line to standard error as "<P>/<tag>: <text>", P being W under
// kWarningTag and D under any other tag: the one form of a log line, whoever
// prints it (the default sink, a capture that echoes, the Android library).
void printLogLine(std::string_view tag, std::string_view text);

using LogSink = std::function<void(std::string_view tag, std::string_view text)>;
// Replaces the standard-error sink; an empty sink restores it.
void setLogSink(LogSink sink);

}  // namespace engine
