#pragma once
// A copy of the game's resources folder made of links, with some entries
// standing for other files or left out: for tests of pictures of other
// sizes and of missing content. Removed with its links at the end.

#include <filesystem>
#include <functional>
#include <string>

namespace test_support {

class Linked_Resources {
public:
    // `target(name)` is the resources file that entry `name` links to (`name`
    // itself to keep it), or empty to leave the entry out.
    explicit Linked_Resources(const std::function<std::string(const std::string& name)>& target);
    ~Linked_Resources();
    Linked_Resources(const Linked_Resources&) = delete;
    Linked_Resources& operator=(const Linked_Resources&) = delete;

    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

}  // namespace test_support
