/*
 * Appends JSON to one string as the calls arrive, with no tree in between. The stack empty_ has
 * one flag per open object or array, true until its first item, which decides where commas go. The
 * caller keeps the nesting right: each end call closes the innermost open container, and each key
 * is followed by one value.
 */
#include "engine/driver/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::driver {
namespace {

template <class T>
void appendNumber(std::string& out, T value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    // Writes the shortest digits that read back as the same value of type T. That is why float has
    // its own overload: 0.1f gives 0.1, but widened to double it would give 0.10000000149011612.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

}  // namespace

void JsonWriter::beforeValue() {
    // In {"a":1,"b":2} the key a clears the object's flag, the 1 returns here without a comma, and
    // the key b finds the flag cleared and writes one.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) out_ += ',';
        empty_.back() = false;
    }
}

void JsonWriter::beginObject() {
    // Runs before the push, so that the comma is decided by the enclosing container and not by the
    // new one.
    beforeValue();
    out_ += '{';
    empty_.push_back(true);
}

void JsonWriter::endObject() {
    out_ += '}';
    empty_.pop_back();
}

void JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    empty_.push_back(true);
}

void JsonWriter::endArray() {
    out_ += ']';
    empty_.pop_back();
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    appendString(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    appendString(out_, text);
}

void JsonWriter::integer(std::int64_t value) {
    beforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::number(float value) {
    beforeValue();
    appendNumber(out_, value);
}

void JsonWriter::number(double value) {
    beforeValue();
    appendNumber(out_, value);
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

}  // namespace engine::driver
