/*
 * Formats log lines and sends each through one function, which picks the installed sink or
 * standard error. The sink is a single shared object that setLogSink replaces.
 */
#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "engine/core/format.h"

namespace engine {
namespace {

LogSink& currentSink() {
    // Built on first use, so a line logged while other globals are still being initialised finds a
    // valid, empty sink.
    static LogSink sink;
    return sink;
}

void emit(std::string_view tag, std::string_view text) {
    if (const LogSink& sink = currentSink()) {
        sink(tag, text);
        return;
    }
    printLogLine(tag, text);
}

}  // namespace

void printLogLine(std::string_view tag, std::string_view text) {
    const char priority = tag == kWarningTag ? 'W' : 'D';
    // The explicit lengths are needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%c/%.*s: %.*s\n", priority, static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

void logLine(std::string_view tag, std::string_view text) { emit(tag, text); }

void log(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    // The finished text is passed on as data, so a percent sign in it is not interpreted again.
    const std::string text = vformat(format, args);
    va_end(args);
    emit(kGameLogTag, text);
}

void warn(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    emit(kWarningTag, text);
}

void setLogSink(LogSink sink) { currentSink() = std::move(sink); }

}  // namespace engine
