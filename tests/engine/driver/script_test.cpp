/*
 * Tests the reading of driver scripts at two levels: parseScript turns text into numbered commands
 * or one error, and Driver::runScript must refuse a script with a bad line before any of it takes
 * effect. A shared table of bad scripts feeds both: the parser test checks line number, reason and
 * quoted text, and the driver test puts good commands before each entry and checks that they did
 * not run. Separate cases cover a valid script, the rounding of waits to frames and the cutting of
 * long lines.
 */
#include "engine/driver/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/driver/driver.h"
#include "engine/sdl/offscreen_backend.h"

namespace {

using engine::driver::parseScript;
using engine::driver::ScriptCommand;

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    const auto script = parseScript(
        "# a comment line\n"
        "screen 1920 1080\n"
        "store LEVEL_UNLOCK_2_KEY -3   # trailing comment\n"
        "\n"
        "draw 0 7 4294967295\n"
        "launch\n"
        "wait 2.2\n"
        "down 512 175.5\n"
        "move 10 -20 3\n"
        "\tup 10 -20 3\r\n"
        "tap 1e2 0\n"
        "background\n"
        "foreground\n"
        "dump\n"
        "screenshot /tmp/shots/title screen.png\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.lines.size(), 13u);
    const auto& l = script.lines;
    EXPECT_EQ(l[0].command, ScriptCommand::Screen);
    EXPECT_EQ(l[0].number, 2);
    EXPECT_EQ(l[0].width, 1920);
    EXPECT_EQ(l[0].height, 1080);
    EXPECT_EQ(l[1].command, ScriptCommand::Store);
    EXPECT_EQ(l[1].key, "LEVEL_UNLOCK_2_KEY");
    EXPECT_EQ(l[1].value, -3);
    EXPECT_EQ(l[2].command, ScriptCommand::Draw);
    EXPECT_EQ(l[2].number, 5);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(l[2].draws, (std::vector<std::uint32_t>{0, 7, 4294967295u}));
    EXPECT_EQ(l[3].command, ScriptCommand::Launch);
    EXPECT_EQ(l[4].command, ScriptCommand::Wait);
    EXPECT_EQ(l[4].frames, 132u);
    EXPECT_EQ(l[5].command, ScriptCommand::Down);
    EXPECT_FLOAT_EQ(l[5].x, 512);
    EXPECT_FLOAT_EQ(l[5].y, 175.5f);
    EXPECT_EQ(l[5].id, 0);
    EXPECT_EQ(l[6].command, ScriptCommand::Move);
    EXPECT_FLOAT_EQ(l[6].y, -20);
    EXPECT_EQ(l[6].id, 3);
    EXPECT_EQ(l[7].command, ScriptCommand::Up);
    // The kept text has lost its leading tab and its carriage return.
    EXPECT_EQ(l[7].text, "up 10 -20 3");
    EXPECT_EQ(l[8].command, ScriptCommand::Tap);
    EXPECT_FLOAT_EQ(l[8].x, 100);
    EXPECT_EQ(l[9].command, ScriptCommand::Background);
    EXPECT_EQ(l[10].command, ScriptCommand::Foreground);
    EXPECT_EQ(l[11].command, ScriptCommand::Dump);
    EXPECT_EQ(l[12].command, ScriptCommand::Screenshot);
    // The path is the rest of the line, so it may hold spaces.
    EXPECT_EQ(l[12].path, "/tmp/shots/title screen.png");
}

TEST(ScriptParser, WaitRoundsToTheNearestFrame) {
    // At 60 frames a second, 0.008 gives 0.48 and rounds to 0, 0.01 gives 0.6 and rounds to 1, and
    // 0.025 gives 1.5, where the half goes up to 2.
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"0", 0}, {"0.008", 0}, {"0.01", 1}, {"0.025", 2}, {"1", 60}, {"1.5", 90}, {"2.2", 132}, {"60", 3600},
    };
    for (const auto& [seconds, frames] : cases) {
        const auto script = parseScript(std::string("wait ") + seconds);
        ASSERT_EQ(script.error, "") << seconds;
        EXPECT_EQ(script.lines.at(0).frames, frames) << seconds;
    }
}

struct BadScript {
    const char* text;
    int line;
    const char* problem;
    const char* shown;  // the line as the message quotes it
};

// Several entries sit just past a limit: 86401 seconds, 2147483648 for a signed and 4294967296 for
// an unsigned 32-bit value, and 1e39 or -4e38, beyond a float's largest size of about 3.4e38. The
// ordering entries show that wait, dump and tap also start the program, so a later launch, screen
// or store is refused.
const BadScript kBadScripts[] = {
    {"jump 1 2", 1, "unknown command", "jump 1 2"},
    {"DUMP", 1, "unknown command", "DUMP"},
    {"# comment\n\n  wait x  # why\n", 3, "seconds", "wait x  # why"},
    {"wait", 1, "expected wait S", "wait"},
    {"wait 1 2", 1, "expected wait S", "wait 1 2"},
    {"wait -1", 1, "seconds from 0", "wait -1"},
    {"wait nan", 1, "seconds", "wait nan"},
    {"wait inf", 1, "seconds", "wait inf"},
    {"wait 86401", 1, "seconds from 0 to 86400", "wait 86401"},
    {"down 1", 1, "expected X Y [ID]", "down 1"},
    {"up 1 2 3 4", 1, "expected X Y [ID]", "up 1 2 3 4"},
    {"move x 2", 1, "two numbers", "move x 2"},
    {"up 1e39 250", 1, "two numbers", "up 1e39 250"},
    {"tap 5 -4e38", 1, "two numbers", "tap 5 -4e38"},
    {"down 1 2 -1", 1, "touch id", "down 1 2 -1"},
    {"down 1 2 1.5", 1, "touch id", "down 1 2 1.5"},
    {"tap 1 2 3", 1, "expected tap X Y", "tap 1 2 3"},
    {"screen 1024", 1, "expected screen W H", "screen 1024"},
    {"screen 0 768", 1, "whole pixels", "screen 0 768"},
    {"screen 1024.5 768", 1, "whole pixels", "screen 1024.5 768"},
    {"screen 20000 768", 1, "whole pixels", "screen 20000 768"},
    {"store KEY", 1, "expected store KEY VALUE", "store KEY"},
    {"store KEY 1.5", 1, "32-bit integer", "store KEY 1.5"},
    {"store KEY 2147483648", 1, "32-bit integer", "store KEY 2147483648"},
    {"draw", 1, "expected draw N...", "draw"},
    {"draw 1 -1", 1, "whole number from 0 to 4294967295", "draw 1 -1"},
    {"draw 4294967296", 1, "whole number", "draw 4294967296"},
    {"draw 0.5", 1, "whole number", "draw 0.5"},
    {"dump now", 1, "no arguments", "dump now"},
    {"background 1", 1, "no arguments", "background 1"},
    {"screenshot", 1, "expected screenshot PATH", "screenshot"},
    {"launch\nlaunch", 2, "already launched", "launch"},
    {"wait 1\nlaunch", 2, "already launched", "launch"},
    {"dump\nscreen 800 480", 2, "screen must come before", "screen 800 480"},
    {"tap 1 2\nstore K 1", 2, "store must come before", "store K 1"},
    {"wait 1\ndump\nbogus\nwait 2", 3, "unknown command", "bogus"},
    // Bytes that are not text are shown escaped; text in UTF-8 as it is.
    {"\x89PNG\x01\x7f\xc3(", 1, "unknown command", "\\x89PNG\\x01\\x7f\\xc3("},
    {"wait 1 \xc3\xa9t\xc3\xa9", 1, "expected wait S", "wait 1 \xc3\xa9t\xc3\xa9"},
    {"wait 1 \xed\xa0\x80", 1, "expected wait S", "wait 1 \\xed\\xa0\\x80"},  // a lone surrogate
};

// A line too long to quote whole is cut, and the message says so.
TEST(ScriptParser, AVeryLongBadLineIsQuotedCutSayingSo) {
    const std::string line = "bogus " + std::string(5000, 'a');
    const auto script = parseScript(line);
    const std::string quoted = line.substr(0, engine::driver::kMaxQuotedLine);
    // The 6 bytes of "bogus " plus 5000 make 5006: the count is of the whole line, not of the
    // quoted part.
    EXPECT_EQ(script.error, "line 1: unknown command: " + quoted + "... (cut: the line has 5006 bytes)");
}

TEST(ScriptParser, ABadLineIsNamedWithItsNumberAndText) {
    for (const BadScript& bad : kBadScripts) {
        const auto script = parseScript(bad.text);
        const std::string prefix = "line " + std::to_string(bad.line) + ": ";
        EXPECT_EQ(script.error.rfind(prefix, 0), 0u) << bad.text << " -> " << script.error;
        EXPECT_NE(script.error.find(bad.problem), std::string::npos) << bad.text << " -> " << script.error;
        const std::string shown = std::string(": ") + bad.shown;
        // Compares the end of the message, so nothing may follow the quoted line. When the message
        // is shorter than the expected ending, min() keeps the start from wrapping below 0, and
        // the check fails instead of substr throwing.
        EXPECT_EQ(script.error.substr(script.error.size() - std::min(shown.size(), script.error.size())), shown)
            << bad.text << " -> " << script.error;
        // A failed parse gives back no commands, not even the good ones before the bad line.
        EXPECT_TRUE(script.lines.empty()) << bad.text;
    }
}

TEST(DriverScript, ABadLineStopsTheRunBeforeAnythingRuns) {
    for (const BadScript& bad : kBadScripts) {
        int hookCalls = 0;
        engine::driver::Driver driver([&] { ++hookCalls; }, {}, engine::sdl::makeOffscreenBackend());
        std::ostringstream out, err;
        // Had the two good lines run, A would be 1, the dump printed and the hook called. They
        // also shift the entry's line numbers and can make an earlier line the bad one, as with a
        // launch after the dump, so the error is only checked to begin with "line ".
        const std::string script = std::string("store A 1\ndump\n") + bad.text;
        EXPECT_EQ(driver.runScript(script, out, err), 2) << bad.text;
        EXPECT_EQ(hookCalls, 0) << bad.text;
        EXPECT_EQ(out.str(), "") << bad.text;
        EXPECT_EQ(driver.store().getInteger("A"), 0) << bad.text;
        EXPECT_EQ(err.str().rfind("line ", 0), 0u) << err.str();
    }
}

}  // namespace
