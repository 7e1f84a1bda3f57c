/*
 * Builds script events and turns them into script text and back. The makers fill in just the
 * fields their command uses, scriptLine prints one event, scriptText joins the lines, and
 * readEvents hands such text to the driver's script parser. Numbers are printed with enough digits
 * that a wait reads back as the same count of frames and a touch as the same floats.
 */
#include "events.h"

#include <cmath>
#include <string>

#include "engine/core/format.h"

namespace reliability {
namespace {

// The shortest decimal that the script reader turns back into `frames`.
std::string seconds(std::uint64_t frames) {
    const double exact = static_cast<double>(frames) / 60.0;
    for (int digits = 1;; ++digits) {
        const std::string text = engine::format("%.*g", digits, exact);
        // Seven frames are 0.11666 s: 0.1 reads back as 6 frames, 0.12 as 7.2, which rounds to 7,
        // so the text is 0.12. A double needs at most 17 digits, so the loop ends there. With few
        // digits %g may turn to an exponent: 600 frames print as 1e+01.
        if (digits >= 17 || std::llround(std::stod(text) * 60.0) == static_cast<long long>(frames)) return text;
    }
}

}  // namespace

Event screenEvent(int width, int height) {
    Event e;
    e.command = ScriptCommand::Screen;
    e.width = width;
    e.height = height;
    return e;
}

Event storeEvent(const std::string& key, int value) {
    Event e;
    e.command = ScriptCommand::Store;
    e.key = key;
    e.value = value;
    return e;
}

Event launchEvent() {
    Event e;
    e.command = ScriptCommand::Launch;
    return e;
}

Event touchEvent(ScriptCommand phase, engine::Vec2 point, int id) {
    Event e;
    e.command = phase;
    e.x = point.x;
    e.y = point.y;
    e.id = id;
    return e;
}

Event waitEvent(std::uint64_t frames) {
    Event e;
    e.command = ScriptCommand::Wait;
    e.frames = frames;
    return e;
}

Event lifecycleEvent(ScriptCommand backgroundOrForeground) {
    Event e;
    e.command = backgroundOrForeground;
    return e;
}

bool isPlayerInput(const Event& event) {
    switch (event.command) {
    case ScriptCommand::Down:
    case ScriptCommand::Move:
    case ScriptCommand::Up:
    case ScriptCommand::Background:
    case ScriptCommand::Foreground:
        return true;
    default:
        return false;
    }
}

std::string scriptLine(const Event& e) {
    switch (e.command) {
    case ScriptCommand::Screen: return engine::format("screen %d %d", e.width, e.height);
    case ScriptCommand::Store: return engine::format("store %s %d", e.key.c_str(), e.value);
    case ScriptCommand::Launch: return "launch";
    // Nine significant digits bring a float back exactly.
    case ScriptCommand::Down: return engine::format("down %.9g %.9g %d", e.x, e.y, e.id);
    case ScriptCommand::Move: return engine::format("move %.9g %.9g %d", e.x, e.y, e.id);
    case ScriptCommand::Up: return engine::format("up %.9g %.9g %d", e.x, e.y, e.id);
    case ScriptCommand::Wait: return "wait " + seconds(e.frames);
    case ScriptCommand::Background: return "background";
    case ScriptCommand::Foreground: return "foreground";
    default: return "# not a player event: " + e.text;
    }
}

std::string scriptText(const std::vector<Event>& events) {
    std::string text;
    for (const Event& e : events) text += scriptLine(e) + '\n';
    return text;
}

std::string drawLines(const std::vector<std::uint32_t>& draws) {
    std::string text;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // Indexes 0, 16, 32 and so on open a line, which ends after the sixteenth draw or the last
        // one: 20 draws give a line of 16 and a line of 4, and no draws give an empty text.
        text += (i % 16 == 0 ? "draw " : " ") + std::to_string(draws[i]);
        if (i % 16 == 15 || i + 1 == draws.size()) text += '\n';
    }
    return text;
}

bool readEvents(const std::string& text, std::vector<Event>& events, std::string& error) {
    engine::driver::Script script = engine::driver::parseScript(text);
    // On failure only `error` is written and `events` keeps what it held; on success `error` is
    // left alone, so the return value is what tells the two apart.
    if (!script.error.empty()) {
        error = script.error;
        return false;
    }
    events = std::move(script.lines);
    return true;
}

}  // namespace reliability
