/*
 * Turns the command line into a game run, in a window or from a script. Arguments are first
 * collected as text, then checked against each other and the file system, and the script and
 * content are checked too, so that mistakes are reported before any window opens or game code
 * starts. The run then goes either to a Driver with an offscreen or window backend, or to the
 * desktop loop. Exit status 2 means a usage or script error and 1 a missing folder, content file
 * or window; otherwise the run's own result is returned.
 */
#include "engine/program/command_line.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/driver/content_check.h"
#include "engine/driver/driver.h"
#include "engine/driver/script.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/offscreen_backend.h"
#include "engine/sdl/window_backend.h"

namespace engine::program {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: game [--size WxH] [--fullscreen] [--store PATH] [--resources DIR]\n"
    "       game --script FILE [--size WxH] [--store PATH] [--resources DIR]\n"
    "       game --headless --script FILE [--store PATH] [--resources DIR]\n"
    "       game --help\n"
    "\n"
    "  --size WxH       window size in pixels (default 1024x768)\n"
    "  --fullscreen     fill the screen\n"
    "  --store PATH     the store file (default: in the user's data folder;\n"
    "                   kept in memory only for a script)\n"
    "  --resources DIR  the content folder (default: resources)\n"
    "  --script FILE    one command a line; each dump prints one JSON line.\n"
    "                   It plays in the window, frames as fast as they draw\n"
    "  --headless       no window and no sound\n"
    "  --frames N       for developers: quit after N frames, printing \"first frame\n"
    "                   presented\" when the first is on screen (times the start-up)\n";

// The optional strings hold raw values, so that an option left out differs from one given and a
// repeat can be caught. width, height and frameLimit are the parsed forms, which checkOptions
// fills in.
struct Options {
    bool help = false;
    bool headless = false;
    bool fullscreen = false;
    std::optional<std::string> script;
    std::optional<std::string> store;
    std::optional<std::string> resources;
    std::optional<std::string> size;
    std::optional<std::string> frames;
    int width = static_cast<int>(kDefaultFrameSize.width);
    int height = static_cast<int>(kDefaultFrameSize.height);
    int frameLimit = 0;
};

// What is wrong with the arguments, or nothing.
std::optional<std::string> parseArguments(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Parsing goes on after this, so "--help --bogus" is still an error.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        bool* flag = arg == "--headless" ? &options.headless : arg == "--fullscreen" ? &options.fullscreen : nullptr;
        if (flag) {
            if (*flag) return arg + " is given twice";
            *flag = true;
            continue;
        }
        // Picks the slot to fill, which lets all options with a value share the checks for repeats
        // and missing values.
        std::optional<std::string>* value = arg == "--script"      ? &options.script
                                            : arg == "--store"     ? &options.store
                                            : arg == "--resources" ? &options.resources
                                            : arg == "--size"      ? &options.size
                                            : arg == "--frames"    ? &options.frames
                                                                   : nullptr;
        if (!value) return (arg.rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") + arg;
        if (*value) return arg + " is given twice";
        // A following "--" word counts as the next option, not as a value: "--store --headless"
        // reports that --store needs one. A single dash is let through, so "-data" can be a path.
        if (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0 || args[i + 1].empty()) {
            return arg + " needs a value";
        }
        *value = args[++i];
    }
    return std::nullopt;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "12x34x5" fails because "34x5" is
// not a whole number. The width may already be written when the height fails, so use neither on
// false.
bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto whole = [](std::string_view s, int& out) {
        // from_chars takes no leading space or plus sign and reports overflow as an error;
        // comparing rest with the end rejects trailing text such as "720px".
        const auto [rest, error] = std::from_chars(s.data(), s.data() + s.size(), out);
        return error == std::errc() && rest == s.data() + s.size() && out >= 1 && out <= driver::kMaxScreenPixels;
    };
    return whole(std::string_view(text).substr(0, x), width) && whole(std::string_view(text).substr(x + 1), height);
}

// Zero is refused because a frameLimit of 0 stands for no --frames option.
bool parseFrames(const std::string& text, int& frames) {
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    return error == std::errc() && rest == text.data() + text.size() && frames >= 1;
}

// Checks the options against each other and the file system.
std::optional<std::string> checkOptions(Options& options) {
    // Conflicts between options come before checks of their values, so a wrong combination is
    // named first even when a value is bad as well.
    if (options.headless) {
        if (!options.script) return std::string("--headless needs --script FILE");
        if (options.size || options.fullscreen) {
            return std::string("--size and --fullscreen are for the window; a script sets its screen with \"screen W H\"");
        }
    } else if (options.script && options.fullscreen) {
        return std::string("--fullscreen is not for a script; its window takes --size or \"screen W H\"");
    }
    if (options.frames && options.script) {
        return std::string("--frames is for the window without a script; a script runs as long as its lines");
    }
    if (options.frames && !parseFrames(*options.frames, options.frameLimit)) {
        return "--frames takes a whole number of frames from 1, not " + *options.frames;
    }
    if (options.size && !parseSize(*options.size, options.width, options.height)) {
        return "--size takes WIDTHxHEIGHT in pixels, e.g. 1280x720, not " + *options.size;
    }
    // Passed to the calls below so that an unreadable path gives false instead of an exception;
    // its content is not looked at.
    std::error_code error;
    if (options.resources && !fs::is_directory(*options.resources, error)) {
        // Asked again only to word the message: a file at that path is a different mistake from
        // nothing there.
        const bool exists = fs::exists(*options.resources, error);
        return "the resources folder " + *options.resources + (exists ? " is not a folder" : " does not exist");
    }
    if (options.store) {
        const fs::path store(*options.store);
        // A bare name like "save.dat" has an empty parent path, which is_directory would reject,
        // so the current folder is used.
        const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
        if (!fs::is_directory(folder, error)) {
            return "the folder of the store file " + *options.store + " does not exist";
        }
        // The file itself need not exist yet; only a folder in its place is an error.
        if (fs::is_directory(store, error)) return "the store file " + *options.store + " is a folder";
    }
    return std::nullopt;
}

std::optional<std::string> readScript(const std::string& path, std::string& text) {
    std::error_code error;
    // Refuses folders as well as missing files; a folder can open as a stream on some platforms
    // and fail only when read.
    if (!fs::is_regular_file(path, error)) return "cannot read the script " + path + ": no such file";
    // Binary keeps the bytes as they are, so line endings reach the script parser untranslated.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    // Tests file, not content: inserting an empty file's buffer sets the fail bit on content, yet
    // an empty script is readable. A failed open shows on file.
    if (!file) return "cannot read the script " + path;
    text = content.str();
    return std::nullopt;
}

// For mistakes in the arguments, where the usage text helps; returns the exit status to pass on.
int usageError(std::ostream& err, const std::string& message) {
    err << "game: " << message << "\n\n" << kUsage;
    return 2;
}

}  // namespace

int runGame(const std::vector<std::string>& args, const Game& game, std::ostream& out, std::ostream& err) {
    Options options;
    if (auto wrong = parseArguments(args, options)) return usageError(err, *wrong);
    // Answered before checkOptions, so help is printed even next to options that would conflict,
    // such as "--help --headless" without a script.
    if (options.help) {
        out << kUsage;
        return 0;
    }
    if (auto wrong = checkOptions(options)) return usageError(err, *wrong);

    std::string script;
    if (options.script) {
        if (auto wrong = readScript(*options.script, script)) return usageError(err, *wrong);
        // A bad script line is a usage error too: found before anything runs.
        const driver::Script parsed = driver::parseScript(script);
        // The arguments were right and the script's text is wrong, so the usage text is left out.
        // The parsed result serves this check alone; runScript gets the text again.
        if (!parsed.error.empty()) {
            err << "game: " << *options.script << ": " << parsed.error << '\n';
            return 2;
        }
    }

    const std::string resources = options.resources.value_or(kResourcesFolder);
    std::error_code error;
    // A folder named with --resources has passed this test in checkOptions, so this mostly catches
    // the default one, when the game is started from elsewhere. That is a failed run, status 1,
    // not a usage error.
    if (!fs::is_directory(resources, error)) {
        err << "game: the resources folder \"" << resources
            << "\" is not here; run the game from its folder or give --resources DIR\n";
        return 1;
    }
    // An empty message means that nothing is missing.
    if (const std::string missing = driver::missingContentMessage(resources, game.contentFiles); !missing.empty()) {
        err << "game: " << missing << '\n';
        return 1;
    }

    if (options.script) {
        driver::DriverOptions driverOptions;
        // Empty stands for no --store; by the usage text a script then keeps its store in memory,
        // while a window run uses the user's data folder.
        driverOptions.storePath = options.store.value_or("");
        driverOptions.resourcesDir = resources;
        driverOptions.storeFile = game.storeFile;
        driverOptions.requiredContent = game.contentFiles;
        driverOptions.echoWarnings = true;
        std::unique_ptr<DriverBackend> backend;
        if (options.headless) {
            backend = sdl::makeOffscreenBackend();
        } else {
            std::string reason;
            // Opened before the Driver is made, so a machine without a display gets a message
            // pointing to --headless instead of a started game.
            backend = sdl::WindowBackend::open(reason);
            if (!backend) {
                err << "game: " << reason << "; run the script with --headless\n";
                return 1;
            }
        }
        // Takes over the options and the backend; neither may be used here afterwards.
        driver::Driver driver(game.startHook, std::move(driverOptions), std::move(backend));
        // The window's size; a "screen W H" line comes later and wins.
        driver.screen(options.width, options.height);
        return driver.runScript(script, out, err);
    }

    sdl::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.fullscreen = options.fullscreen;
    // 0 unless --frames was given, since parseFrames accepts nothing below 1.
    desktop.frames = options.frameLimit;
    desktop.storePath = options.store.value_or("");
    desktop.resourcesDir = resources;
    return sdl::runDesktop(desktop, game.startHook);
}

int runGame(int argc, char** argv, const Game& game) {
    // Skips the program's name; with an argc of 0 there is none, and the range is empty instead of
    // running backwards.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return runGame(args, game, std::cout, std::cerr);
}

}  // namespace engine::program
