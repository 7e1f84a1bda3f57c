/*
 * Converts between a map of integers and the store's text. The parser walks the buffer line by
 * line, stops at the first fault and returns its description; entries read before that fault stay
 * in the caller's map. What the writer produces reads back under the same header, provided the
 * keys are valid and the header holds no newline.
 */
#include "engine/core/store_format.h"

#include <charconv>

#include "engine/core/format.h"

namespace engine {

bool validStoreKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        // Bytes above 127 fail either way: as signed chars they are negative, as unsigned ones
        // they exceed '~'.
        if (c < '!' || c > '~') return false;
    }
    return true;
}

std::optional<std::string> parseStore(std::string_view text, std::string_view header,
                                      std::map<std::string, int>& values) {
    if (text.empty()) return "the file is empty";
    // With a newline at the very end, every find below succeeds, so end is never npos and pos
    // moves forward.
    if (text.back() != '\n') return "its last line is cut short";
    int lineNumber = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != header) return "line 1 is not the store header";
            continue;
        }
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return format("line %d has no value", lineNumber);
        const std::string_view key = line.substr(0, space);
        const std::string_view number = line.substr(space + 1);
        if (!validStoreKey(key)) return format("line %d has no valid key", lineNumber);
        int value = 0;
        // from_chars takes a minus sign but no plus or leading blank, so "A -3" reads as -3, while
        // "A +3" and "A 3x" are refused.
        const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc::result_out_of_range) {
            return format("line %d has a value out of the integer range", lineNumber);
        }
        if (error != std::errc() || rest != number.data() + number.size()) {
            return format("line %d has a value that is not an integer", lineNumber);
        }
        // Keys the caller's map already held count as repeats too.
        if (!values.emplace(std::string(key), value).second) {
            return format("line %d repeats the key \"%.*s\"", lineNumber, static_cast<int>(key.size()),
                          key.data());
        }
    }
    return std::nullopt;
}

std::string storeText(const std::map<std::string, int>& values, std::string_view header) {
    std::string text(header);
    text += '\n';
    for (const auto& [key, value] : values) {
        text += key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

}  // namespace engine
