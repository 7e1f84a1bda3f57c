/*
 * Runs a scenario script in a child process or in this one and parses each line of its standard
 * output as a dump. Both ways return a Script_Run but fill different parts: a child's standard
 * error is thrown away, so `errors` is filled only in process, and `store` only by the run with a
 * store file.
 */
#include "support/scenario_run.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/start_hook.h"
#include "engine/driver/driver.h"
#include "engine/sdl/offscreen_backend.h"
#include "support/level_session.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {
std::string Script_Path(const std::string& script) { return GAME_SOURCE_DIR "/tests/scenarios/" + script; }

// A file that cannot be opened gives empty text, not an exception, so a run that wrote no store
// leaves `store` empty.
std::string Read_File(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<Value> Dumps_Of(const std::string& out) {
    std::vector<Value> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(Value::parse(line));
    return dumps;
}

// `storeArgs` is empty or the store option with its path.
Script_Run Run_Command(const std::string& script, const std::string& storeArgs) {
    // The command goes through a shell, where the single quotes keep a path with spaces in one
    // piece. `storeArgs` brings its own leading space and quotes.
    const std::string command = std::string("'") + GAME_BINARY + "' --headless --script '" + Script_Path(script) +
                                "' --resources '" GAME_SOURCE_DIR "/resources'" + storeArgs + " 2>/dev/null";
    Script_Run run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // Without a pipe the run keeps its status of -1 and has no dumps.
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
    // release() gives up ownership, so the pipe is closed once, here, where the status is wanted.
    // An exception before this leaves the closing to the unique_ptr.
    run.status = pclose(pipe.release());
    run.dumps = Dumps_Of(out);
    return run;
}

// A folder of its own for a run's store file, removed afterwards.
class Temp_Folder {
public:
    Temp_Folder() {
        std::string pattern = (fs::temp_directory_path() / "game-scenario-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~Temp_Folder() { fs::remove_all(path_); }
    Temp_Folder(const Temp_Folder&) = delete;
    Temp_Folder& operator=(const Temp_Folder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};
}  // namespace

Script_Run Run_Executable(const std::string& script) { return Run_Command(script, ""); }

Script_Run Run_Executable_With_Store(const std::string& script) {
    // Declared first so that it outlives the run and the reading of the store; the folder goes
    // when the function returns.
    const Temp_Folder folder;
    const std::string store = (folder.path() / "store.txt").string();
    Script_Run run = Run_Command(script, " --store '" + store + "'");
    run.store = Read_File(store);
    return run;
}

Script_Run Run_In_Process(const std::string& script) {
    engine::driver::Driver driver([] { game_app_init(nullptr); }, Game_Options(), engine::sdl::makeOffscreenBackend());
    std::ostringstream out, err;
    Script_Run run;
    // The driver takes the script's text, where the executable is given its path.
    run.status = driver.runScript(Read_File(Script_Path(script)), out, err);
    run.errors = err.str();
    run.dumps = Dumps_Of(out.str());
    return run;
}

}  // namespace test_support
