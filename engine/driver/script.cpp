/*
 * Turns script text into a list of checked ScriptLine values, or into one error and no lines.
 * parseScript cuts the text into lines, strips comments, looks the first word up in kCommands and
 * lets readArguments convert the rest into the fields that command uses. It also follows whether
 * the app would be launched by then, so ordering mistakes are found while parsing. quotedLine
 * makes the source line fit to show in messages.
 */
#include "engine/driver/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/scheduler.h"

namespace engine::driver {
namespace {

struct CommandName {
    std::string_view name;
    ScriptCommand command;
};

constexpr CommandName kCommands[] = {
    {"screen", ScriptCommand::Screen},         {"store", ScriptCommand::Store},
    {"launch", ScriptCommand::Launch},         {"wait", ScriptCommand::Wait},
    {"down", ScriptCommand::Down},             {"move", ScriptCommand::Move},
    {"up", ScriptCommand::Up},                 {"tap", ScriptCommand::Tap},
    {"draw", ScriptCommand::Draw},             {"background", ScriptCommand::Background},
    {"foreground", ScriptCommand::Foreground}, {"dump", ScriptCommand::Dump},
    {"screenshot", ScriptCommand::Screenshot},
};

// The length of the UTF-8 sequence that starts `text`, or 0 when it is not one.
std::size_t utf8Length(std::string_view text) {
    // Plain char may be signed, and then a byte such as 0xe2 would be negative and fail the range
    // tests below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte without a check, so text must not be empty.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned min = 0;
    // Leads 0xc0 and 0xc1 are left out because they could only encode values below 0x80; leads
    // above 0xf4 would pass 0x10ffff.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        min = 0x10000;
    }
    if (length == 0 || text.size() < length) return 0;
    // The shift leaves the lead's payload bits: 0x1f for length 2, 0x0f for 3 and 0x07 for 4. For
    // the bytes e2 82 ac the code goes 0x2, 0x82, 0x20ac.
    unsigned code = lead & (0x7fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3fu);
    }
    // The minimum rejects overlong forms: e0 80 80 decodes to 0, below 0x800, and so returns 0.
    // Surrogate halves are not valid in UTF-8 either.
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= min && code <= 0x10ffff && !surrogate ? length : 0;
}

// Newline is not listed because parseScript has already split the text on it.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The views point into s, so they are valid only as long as the text behind it.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

template <class T>
std::optional<T> parseNumber(std::string_view word) {
    T value{};
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" fails, as does a value out of range for T.
    // from_chars skips no spaces and takes no leading plus, and takes a minus only for signed
    // types.
    if (error != std::errc() || rest != word.data() + word.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as floating-point text; neither is usable as a time
        // or a point.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Reads one line's arguments into `line`; returns what is wrong, or nothing.
std::optional<std::string> readArguments(ScriptLine& line, std::string_view rest,
                                         const std::vector<std::string_view>& args) {
    // Gives a message when the number of arguments is outside low to high and nothing when it
    // fits, so a caller's if is entered on the error.
    const auto count = [&](std::size_t low, std::size_t high, const char* usage) -> std::optional<std::string> {
        if (args.size() < low || args.size() > high) return std::string("expected ") + usage;
        return std::nullopt;
    };
    switch (line.command) {
    case ScriptCommand::Launch:
    case ScriptCommand::Background:
    case ScriptCommand::Foreground:
    case ScriptCommand::Dump:
        return count(0, 0, "no arguments");
    case ScriptCommand::Screen: {
        if (auto wrong = count(2, 2, "screen W H")) return wrong;
        const auto w = parseNumber<int>(args[0]);
        const auto h = parseNumber<int>(args[1]);
        if (!w || !h || *w < 1 || *h < 1 || *w > kMaxScreenPixels || *h > kMaxScreenPixels) {
            return format("the screen size must be whole pixels from 1 to %d", kMaxScreenPixels);
        }
        line.width = *w;
        line.height = *h;
        return std::nullopt;
    }
    case ScriptCommand::Store: {
        if (auto wrong = count(2, 2, "store KEY VALUE")) return wrong;
        const auto value = parseNumber<int>(args[1]);
        if (!value) return std::string("the value must be a 32-bit integer");
        line.key = std::string(args[0]);
        line.value = *value;
        return std::nullopt;
    }
    case ScriptCommand::Wait: {
        if (auto wrong = count(1, 1, "wait S")) return wrong;
        const auto seconds = parseNumber<double>(args[0]);
        if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds) {
            return format("the time must be a number of seconds from 0 to %g", kMaxWaitSeconds);
        }
        // The range check above keeps the product small enough to convert: 86400 seconds at 60
        // frames is 5184000. A wait of 0.5 becomes 30 frames, 0.01 gives 0.6 and rounds to 1, and
        // 0.008 gives 0.48 and rounds to 0.
        line.frames = static_cast<std::uint64_t>(std::llround(*seconds * kFramesPerSecond));
        return std::nullopt;
    }
    case ScriptCommand::Down:
    case ScriptCommand::Move:
    case ScriptCommand::Up:
    case ScriptCommand::Tap: {
        const bool tap = line.command == ScriptCommand::Tap;
        // Only down, move and up accept a third argument; a tap keeps the default id 0.
        if (auto wrong = tap ? count(2, 2, "tap X Y") : count(2, 3, "X Y [ID]")) return wrong;
        const auto x = parseNumber<double>(args[0]);
        const auto y = parseNumber<double>(args[1]);
        // A point is kept in floats: a larger number would become infinite.
        const auto fits = [](std::optional<double> v) { return v && std::abs(*v) <= std::numeric_limits<float>::max(); };
        if (!fits(x) || !fits(y)) return std::string("the point must be two numbers");
        line.x = static_cast<float>(*x);
        line.y = static_cast<float>(*y);
        if (args.size() == 3) {
            const auto id = parseNumber<int>(args[2]);
            if (!id || *id < 0) return std::string("the touch id must be a whole number from 0");
            line.id = *id;
        }
        return std::nullopt;
    }
    case ScriptCommand::Draw: {
        if (args.empty()) return std::string("expected draw N...");
        for (const std::string_view word : args) {
            // Parsed as unsigned, so "-1" is refused and does not wrap round to a large value.
            const auto value = parseNumber<std::uint32_t>(word);
            if (!value) return std::string("each draw must be a whole number from 0 to 4294967295");
            line.draws.push_back(*value);
        }
        return std::nullopt;
    }
    case ScriptCommand::Screenshot:
        if (rest.empty()) return std::string("expected screenshot PATH");
        // Takes the rest of the line and not a single word, so a path may contain spaces. It
        // cannot contain '#', since parseScript has already cut the line there.
        line.path = std::string(rest);
        return std::nullopt;
    }
    return std::string("unknown command");
}

}  // namespace

bool needsApp(ScriptCommand command) {
    switch (command) {
    case ScriptCommand::Screen:
    case ScriptCommand::Store:
    case ScriptCommand::Draw:
    case ScriptCommand::Launch:
        return false;
    // A command not listed above counts as needing the app, so a new one implies launch unless it
    // is added to the list.
    default:
        return true;
    }
}

std::string quotedLine(std::string_view line) {
    std::string quoted;
    std::size_t i = 0;
    // The limit is tested before each piece is added, so the quote can run slightly over: at 119
    // characters a four-character escape makes 123. A UTF-8 sequence or an escape is therefore
    // never split.
    while (i < line.size() && quoted.size() < kMaxQuotedLine) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            quoted += line[i++];
        } else if (const std::size_t length = byte >= 0x80 ? utf8Length(line.substr(i)) : 0) {
            quoted.append(line.substr(i, length));
            i += length;
        } else {
            // Reached by control bytes, 0x7f and bytes that start no valid UTF-8 sequence; a tab
            // becomes \x09. Only one byte is consumed, so a valid sequence right after a bad byte
            // is still recognised.
            quoted += format("\\x%02x", byte);
            ++i;
        }
    }
    // Bytes remain only when the limit ended the loop. The size reported is that of the whole line
    // passed in, not of what was cut.
    if (i < line.size()) quoted += format("... (cut: the line has %zu bytes)", line.size());
    return quoted;
}

Script parseScript(std::string_view text) {
    Script script;
    bool launched = false;
    int number = 0;
    // With <= a last line without a newline is read too, and pos then becomes size + 1, which ends
    // the loop. Empty text is one blank line and gives an empty script without an error.
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines are skipped, so numbers match the lines of the text.
        ++number;

        std::string_view code = raw.substr(0, raw.find('#'));
        code = trim(code);
        if (code.empty()) continue;

        const auto fail = [&](const std::string& problem) {
            // Dropping the lines already read means a script with an error never carries a partial
            // list to run.
            script.lines.clear();
            script.error = format("line %d: %s: %s", number, problem.c_str(), quotedLine(trim(raw)).c_str());
            return script;
        };

        std::size_t nameEnd = 0;
        while (nameEnd < code.size() && !isSpace(code[nameEnd])) ++nameEnd;
        const std::string_view name = code.substr(0, nameEnd);
        const std::string_view rest = trim(code.substr(nameEnd));

        ScriptLine line;
        line.number = number;
        line.text = quotedLine(trim(raw));
        bool known = false;
        for (const CommandName& c : kCommands) {
            if (c.name == name) {
                line.command = c.command;
                known = true;
            }
        }
        if (!known) return fail("unknown command");
        // Arguments are checked before the launch order, so a malformed line after launch reports
        // its arguments first.
        if (auto wrong = readArguments(line, rest, words(rest))) return fail(*wrong);

        if (line.command == ScriptCommand::Launch) {
            if (launched) return fail("the app is already launched");
            launched = true;
        } else if (line.command == ScriptCommand::Screen || line.command == ScriptCommand::Store) {
            // An earlier line such as tap has already set launched, so a screen or store after it
            // fails just as it would after an explicit launch. A draw neither launches nor needs
            // to come first, so it may stand on either side.
            if (launched) return fail(std::string(name) + " must come before the app is launched (by launch or a line that needs the app)");
        } else if (needsApp(line.command)) {
            launched = true;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

}  // namespace engine::driver
