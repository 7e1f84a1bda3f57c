#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "engine/core/format.h"

namespace engine {
namespace {

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

void emit(char priority, std::string_view tag, std::string_view text) {
    if (const LogSink& sink = currentSink()) {
        sink(tag, text);
        return;
    }
    std::fprintf(stderr, "%c/%.*s: %.*s\n", priority, static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

void logLine(std::string_view tag, std::string_view text) { emit('D', tag, text); }

void log(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    emit('D', kGameLogTag, text);
}

void warn(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    emit('W', kWarningTag, text);
}

void setLogSink(LogSink sink) { currentSink() = std::move(sink); }

}  // namespace engine
