#pragma once
// A scenario file of tests/scenarios run through the game executable as a
// user runs it: a fresh process (so the C library's rand starts unseeded),
// a store file of its own, and each dump read back as JSON.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/json.h"

namespace caption_match_test {

struct Script_Run {
    int status = -1;  // as pclose gives it
    std::vector<test_json::Value> dumps;
};

inline Script_Run Run_Scenario(const std::string& script, const std::string& storePath) {
    const std::string command = std::string("'") + GAME_BINARY + "' --headless --script '" + GAME_SOURCE_DIR +
                                "/tests/scenarios/" + script + "' --resources '" GAME_SOURCE_DIR "/resources'" +
                                " --store '" + storePath + "' 2>/dev/null";
    Script_Run run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
    run.status = pclose(pipe.release());
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) run.dumps.push_back(test_json::Value::parse(line));
    return run;
}

// A folder of its own for a run's store file, removed afterwards.
class Temp_Folder {
public:
    Temp_Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "caption-match-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~Temp_Folder() { std::filesystem::remove_all(path_); }
    Temp_Folder(const Temp_Folder&) = delete;
    Temp_Folder& operator=(const Temp_Folder&) = delete;
    std::filesystem::path path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string Read_File(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The node named `name` anywhere in a dump's node tree, or null.
inline const test_json::Value* Find_In(const test_json::Value& nodes, const std::string& name) {
    for (const test_json::Value& node : nodes.array()) {
        if (const test_json::Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const test_json::Value* inner = Find_In(node["children"], name)) return inner;
    }
    return nullptr;
}

inline const test_json::Value& Node_In(const test_json::Value& dump, const std::string& name) {
    const test_json::Value* node = Find_In(dump["nodes"], name);
    if (!node) throw std::runtime_error("no node " + name);
    return *node;
}

// Nodes anywhere in a dump that show `image`.
inline int Count_Images(const test_json::Value& nodes, const std::string& image) {
    int count = 0;
    for (const test_json::Value& node : nodes.array()) {
        if (const test_json::Value* i = node.find("image"); i && i->string() == image) ++count;
        count += Count_Images(node["children"], image);
    }
    return count;
}

inline int Count_Effects(const test_json::Value& dump, const std::string& file) {
    int count = 0;
    for (const test_json::Value& sound : dump["sounds"].array()) {
        if (sound["call"].string() == "effect" && sound["file"].string() == file) ++count;
    }
    return count;
}

}  // namespace caption_match_test
