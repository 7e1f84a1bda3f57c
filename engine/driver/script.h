#pragma once
// The driver's script: one command a line, `#` starts a comment, blank lines
// are skipped. The whole text is read before anything runs, so a bad line
// stops the run before it starts.
//
//   screen W H          screen size in pixels, before launch (default 1024 768)
//   store KEY VALUE     an integer put into the store before launch
//   launch              start the app (implied by the first line that needs it)
//   wait S              S seconds of frames (S x 60 rounded to whole frames)
//   down|move|up X Y [ID]  a touch at scene point (X, Y), delivered at the next frame
//   tap X Y             down, one frame, up
//   draw N...           queue raw results of the next arc4random draws
//   background, foreground
//   dump                the state as one JSON line
//   screenshot PATH     the current frame as a PNG

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::driver {

enum class ScriptCommand { Screen, Store, Launch, Wait, Down, Move, Up, Tap, Draw, Background, Foreground, Dump, Screenshot };

struct ScriptLine {
    ScriptCommand command = ScriptCommand::Launch;
    int number = 0;    // from 1
    std::string text;  // as written, for messages (see quotedLine)
    int width = 0, height = 0;              // screen
    std::string key;                        // store
    int value = 0;                          // store
    std::uint64_t frames = 0;               // wait
    float x = 0, y = 0;                     // down, move, up, tap
    int id = 0;                             // down, move, up
    std::vector<std::uint32_t> draws;       // draw
    std::string path;                       // screenshot
};

struct Script {
    std::vector<ScriptLine> lines;
    // Empty when every line is good, else "line N: <what is wrong>: <the line>".
    std::string error;
};

Script parseScript(std::string_view text);

// A line as messages quote it: printable text as it stands (UTF-8 included),
// every other byte as \xNN, and past kMaxQuotedLine characters cut, saying
// so, so that a binary or huge file never floods the terminal.
std::string quotedLine(std::string_view line);
inline constexpr std::size_t kMaxQuotedLine = 120;

// Whether the command needs a launched app (and so implies `launch`).
bool needsApp(ScriptCommand command);

inline constexpr int kMaxScreenPixels = 16384;
inline constexpr double kMaxWaitSeconds = 86400;

}  // namespace engine::driver
