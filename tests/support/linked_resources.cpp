/*
 * Mirrors the source tree's resources as a temporary folder of symbolic links, one for each
 * top-level entry the callback gives a file for.
 */
#include "support/linked_resources.h"

#include <stdlib.h>

#include <stdexcept>

namespace test_support {

namespace fs = std::filesystem;

Linked_Resources::Linked_Resources(const std::function<std::string(const std::string& name)>& target) {
    std::string pattern = (fs::temp_directory_path() / "game-resources-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so `pattern` names the folder only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    dir_ = pattern;
    const fs::path source = GAME_SOURCE_DIR "/resources";
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        const std::string file = target(name);
        if (!file.empty()) fs::create_symlink(source / file, dir_ / name);
    }
}

// remove_all does not follow symbolic links, so the source files stay.
Linked_Resources::~Linked_Resources() { fs::remove_all(dir_); }

}  // namespace test_support
