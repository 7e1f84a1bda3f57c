// The driver's script reader on any bytes: it never crashes, a bad script
// is refused whole with a message naming its line, and every line of a good
// one lies within what the driver can run.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/driver/script.h"

namespace {

using engine::driver::ScriptCommand;
using engine::driver::ScriptLine;

void require(bool holds) {
    if (!holds) std::abort();
}

void checkLine(const ScriptLine& line) {
    switch (line.command) {
    case ScriptCommand::Screen:
        require(line.width >= 1 && line.width <= engine::driver::kMaxScreenPixels);
        require(line.height >= 1 && line.height <= engine::driver::kMaxScreenPixels);
        break;
    case ScriptCommand::Store: require(!line.key.empty()); break;
    case ScriptCommand::Wait:
        require(line.frames <= static_cast<std::uint64_t>(std::llround(engine::driver::kMaxWaitSeconds * 60)));
        break;
    case ScriptCommand::Down:
    case ScriptCommand::Move:
    case ScriptCommand::Up:
    case ScriptCommand::Tap:
        require(std::isfinite(line.x) && std::isfinite(line.y) && line.id >= 0);
        break;
    case ScriptCommand::Draw: require(!line.draws.empty()); break;
    case ScriptCommand::Screenshot: require(!line.path.empty()); break;
    default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::driver::Script script = engine::driver::parseScript(text);
    if (!script.error.empty()) {
        require(script.lines.empty() && script.error.rfind("line ", 0) == 0);
        return 0;
    }
    bool launched = false;
    int number = 0;
    for (const ScriptLine& line : script.lines) {
        checkLine(line);
        require(line.number > number);
        number = line.number;
        // The screen and the store are set before the app is launched.
        if (line.command == ScriptCommand::Screen || line.command == ScriptCommand::Store) require(!launched);
        if (line.command == ScriptCommand::Launch) require(!launched);
        if (line.command == ScriptCommand::Launch || engine::driver::needsApp(line.command)) launched = true;
    }
    return 0;
}
