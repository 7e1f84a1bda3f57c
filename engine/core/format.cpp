/*
 * Formats in two passes over the arguments: the first only measures, the second writes into a
 * string of exactly that length.
 */
#include "engine/core/format.h"

#include <cstdio>

namespace engine {

std::string vformat(const char* fmt, std::va_list args) {
    std::va_list copy;
    // The measuring call uses up the list it is given, so it gets a copy and args stays fresh for
    // the write.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // A length of 0, or a negative one from a formatting error, skips this and yields an empty
        // string.
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    }
    return text;
}

std::string format(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::string text = vformat(fmt, args);
    va_end(args);
    return text;
}

}  // namespace engine
