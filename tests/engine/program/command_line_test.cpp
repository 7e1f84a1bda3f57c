/*
 * Runs the game's command line inside the test process, with string streams in place of the
 * terminal, and checks the exit status, both outputs and whether the game was launched. The helper
 * run() passes a launch hook that counts itself and then starts the demo app, so a refused command
 * line must leave that count at 0. Scripts, stores and error output live in files under the demo's
 * resources folder. Three statuses are told apart: 0 for a good run or help, 1 for missing
 * content, 2 for a bad command line or script. One test goes through the built executable instead.
 */
#include "engine/program/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/support/demo_app.h"
#include "support/json.h"

namespace {

using engine::program::runGame;
using engine_test::DemoResources;
using engine_test::startDemo;

// Status starts at -1, which is none of the statuses the tests expect.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

class CommandLineTest : public testing::Test {
protected:
    // Writes a small valid script that a test may overwrite before it calls run(), and a folder
    // for the cases where a file is expected.
    CommandLineTest() {
        engine_test::writeFile(script_, "dump\nwait 1\ndump\n");
        std::filesystem::create_directory(resources_.file("a_folder"));
    }

    // required lists the content files the game cannot do without; left empty, the check for
    // missing content has nothing to look for.
    RunResult run(const std::vector<std::string>& args, const std::vector<std::string>& required = {}) {
        std::ostringstream out, err;
        RunResult r;
        r.status = runGame(args, {[this] { ++hooks_; startDemo(); }, required, engine_test::kDemoStoreFile}, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    DemoResources resources_;
    // Its initial value comes from resources_, so it must stay declared after it.
    std::string script_ = resources_.file("script.txt");
    int hooks_ = 0;
};

TEST_F(CommandLineTest, HelpPrintsTheUsage) {
    const RunResult r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match at the very start only, so this asks whether the output
    // begins with the text. The tests below use the same form for messages.
    EXPECT_EQ(r.out.rfind("usage: game", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("--headless --script FILE"), std::string::npos);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(hooks_, 0);
}

// The default script dumps, waits and dumps again, so two lines of JSON come out of a single
// launch. Parsing line by line also requires that nothing else is printed to standard output.
TEST_F(CommandLineTest, AHeadlessRunPrintsEachDump) {
    const RunResult r = run({"--headless", "--script", script_, "--resources", resources_.dir()});
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int dumps = 0;
    while (std::getline(lines, line)) {
        const auto state = test_json::Value::parse(line);
        EXPECT_EQ(state["scene"].string(), "DemoLayer");
        ++dumps;
    }
    EXPECT_EQ(dumps, 2);
    EXPECT_EQ(hooks_, 1);
}

TEST_F(CommandLineTest, AHeadlessRunKeepsItsStoreInTheFileGiven) {
    const std::string store = resources_.file("store.txt");
    engine_test::writeFile(script_, "tap 512 284\nwait 0.1\n");  // the demo's start item flushes the store
    ASSERT_EQ(run({"--headless", "--script", script_, "--resources", resources_.dir(), "--store", store}).status, 0);
    EXPECT_NE(engine_test::readFile(store).find("DEMO_KEY 1\n"), std::string::npos);
}

// message is the text expected after "game: ". In the in-process test it may be just the beginning
// of the real message, in the executable's test it is the whole line.
struct BadLine {
    std::vector<std::string> args;
    std::string message;
};

// An option's value may be neither empty nor the next option: in "--script --store x" the word
// --store is not taken as the script's name. Where two options clash, the message names the one
// that does not fit. The cases with an unreadable script pass a real resources folder, so that the
// script is what gets reported.
TEST_F(CommandLineTest, ABadCommandLineGivesAMessageTheUsageAndStatusTwo) {
    const std::string folder = resources_.file("a_folder");
    const std::string res = resources_.dir();
    const BadLine cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"extra"}, "unexpected argument extra"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--script", "--store", "x"}, "--script needs a value"},
        {{"--store"}, "--store needs a value"},
        {{"--store", ""}, "--store needs a value"},
        {{"--resources", "--headless"}, "--resources needs a value"},
        {{"--size"}, "--size needs a value"},
        {{"-x"}, "unknown option -x"},
        {{"--script", script_, "--fullscreen"}, "--fullscreen is not for a script"},
        {{"--headless", "--headless", "--script", script_}, "--headless is given twice"},
        {{"--store", "a", "--store", "b"}, "--store is given twice"},
        {{"--headless", "--script", script_, "--size", "800x600"}, "--size and --fullscreen are for the window"},
        {{"--headless", "--script", script_, "--fullscreen"}, "--size and --fullscreen are for the window"},
        {{"--size", "80x"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "800"}, "--size takes WIDTHxHEIGHT"},
        {{"--frames", "0"}, "--frames takes a whole number of frames from 1, not 0"},
        {{"--frames", "2.5"}, "--frames takes a whole number"},
        {{"--frames", "1", "--frames", "2"}, "--frames is given twice"},
        {{"--headless", "--script", script_, "--frames", "1"}, "--frames is for the window without a script"},
        {{"--resources", resources_.file("nowhere")}, "the resources folder " + resources_.file("nowhere") + " does not exist"},
        {{"--resources", script_}, "the resources folder " + script_ + " is not a folder"},
        {{"--store", resources_.file("nowhere/store.txt")}, "the folder of the store file"},
        {{"--store", folder}, "the store file " + folder + " is a folder"},
        {{"--headless", "--script", resources_.file("none.txt"), "--resources", res}, "cannot read the script"},
        {{"--headless", "--script", folder, "--resources", res}, "cannot read the script"},
    };
    for (const BadLine& c : cases) {
        const RunResult r = run(c.args);
        // Joined for the failure messages, since all cases share these expectations.
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.err.rfind("game: " + c.message, 0), 0u) << shown << "-> " << r.err;
        EXPECT_NE(r.err.find("usage: game"), std::string::npos) << shown;
        EXPECT_EQ(r.out, "") << shown;
    }
    EXPECT_EQ(hooks_, 0) << "nothing ran";
}

// The same through the game executable, as a player's shell sees it.
TEST_F(CommandLineTest, TheGameExecutableExitsWithStatusTwoOnABadCommandLine) {
    const std::string errors = resources_.file("errors.txt");
    const BadLine cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--resources", resources_.file("nowhere")}, "the resources folder " + resources_.file("nowhere") + " does not exist"},
        {{"--headless", "--script", script_, "--store", resources_.file("nowhere/store.txt")},
         "the folder of the store file " + resources_.file("nowhere/store.txt") + " does not exist"},
    };
    for (const BadLine& c : cases) {
        // The single quotes carry each argument through the shell as one word, even an empty one
        // or a path with spaces.
        std::string command = std::string("'") + GAME_BINARY + "'";
        for (const auto& a : c.args) command += " '" + a + "'";
        // Standard error goes to a file to be read back. The result is a wait status, not an exit
        // code, so WIFEXITED has to hold before WEXITSTATUS means anything.
        const int status = std::system((command + " >/dev/null 2>'" + errors + "'").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), 2) << command;
        // The newline makes the message match to the end of its line.
        EXPECT_EQ(engine_test::readFile(errors).rfind("game: " + c.message + "\n", 0), 0u)
            << command << " -> " << engine_test::readFile(errors);
    }
}

TEST_F(CommandLineTest, ABadScriptLineStopsTheRunWithStatusTwo) {
    engine_test::writeFile(script_, "dump\nwait soon\n");
    const RunResult r = run({"--headless", "--script", script_, "--resources", resources_.dir()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(": wait soon"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(hooks_, 0);
}

// A picture given as the script: the message quotes its first line with
// the bytes that are not text escaped and cut short, so the terminal shows
// one short, readable line.
TEST_F(CommandLineTest, ABinaryFileGivenAsTheScriptIsQuotedReadably) {
    std::string png = "\x89PNG\r";
    // Adds the byte values 0 to 200 except the newline, which would end the line early. That is
    // 201 - 1 = 200 bytes, and with the 5 above the line has the 205 bytes named in the message.
    for (int i = 0; i <= 200; ++i) {
        if (i != '\n') png += static_cast<char>(i);
    }
    engine_test::writeFile(script_, png + "\n");
    const RunResult r = run({"--headless", "--script", script_, "--resources", resources_.dir()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("game: " + script_ + ": line 1: unknown command: \\x89PNG\\x0d\\x00\\x01", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("... (cut: the line has 205 bytes)\n"), std::string::npos) << r.err;
    // Newline or printable ASCII. A raw byte from 0x80 up fails whether char is signed (it is
    // below 0x20) or unsigned (it is above 0x7e).
    for (const char c : r.err) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << static_cast<int>(c);
}

// box.png is among the demo's resources, so 2 of the 3 are missing, listed in the order in which
// they were required. The check covers runs with and without a script and comes before the launch
// hook.
TEST_F(CommandLineTest, MissingContentIsListedInOneMessageWithStatusOne) {
    const std::vector<std::string> required = {"box.png", "BG.mp3", "arial_missing.ttf"};
    for (const auto& args : {std::vector<std::string>{"--headless", "--script", script_, "--resources", resources_.dir()},
                             std::vector<std::string>{"--resources", resources_.dir()}}) {
        const RunResult r = run(args, required);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "game: 2 of 3 content files missing from \"" + resources_.dir() + "\": BG.mp3 arial_missing.ttf\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(hooks_, 0);
}

}  // namespace
