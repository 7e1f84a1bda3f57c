#pragma once
// Content files (pictures, fonts, sounds) found by name in one resources
// folder. Each picture is decoded once per run and cached; the decoding itself
// is the backend's (see ContentLoader), so sizes are the same headless and on
// screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/types.h"

namespace engine {

// The folder content files are looked up in unless a run names another.
inline constexpr const char* kResourcesFolder = "resources";

// A decoded picture. `pixels` is the loader's own data (opaque here); a
// missing or broken file gives width and height 0 and no pixels.
struct Picture {
    std::string file;
    int width = 0;
    int height = 0;
    std::shared_ptr<void> pixels;
    bool ok() const { return pixels != nullptr; }
};

class ContentLoader {
public:
    virtual ~ContentLoader() = default;
    // Decodes the file at `path` into `out` (width, height, pixels); false if
    // it cannot be read or decoded.
    virtual bool decodePicture(const std::string& path, Picture& out) = 0;
    // The size of `text` drawn with the font file at `path` and point size.
    virtual Size measureText(const std::string& path, float pointSize, const std::string& text) = 0;
};

class Content {
public:
    void setLoader(std::unique_ptr<ContentLoader> loader);

    void setSearchPath(std::string dir);
    const std::string& searchPath() const { return dir_; }
    std::string fullPath(const std::string& file) const;
    bool exists(const std::string& file) const;

    // The cached picture of the file, decoded at the first request. A failure
    // logs one line naming the file and caches an empty picture. Finding a
    // cached one makes no copy of the name, so changing a picture mid-game
    // allocates nothing.
    const Picture& picture(std::string_view file);
    Size textSize(const std::string& fontFile, float pointSize, const std::string& text);

    // Every name in `files` that is not in the search path.
    std::vector<std::string> missing(const std::vector<std::string>& files) const;

    // How many times each file was decoded (pictures, sounds) or opened
    // (fonts). A loader that keeps a picture's bytes and decodes them again
    // when the picture is first drawn counts that second decode too.
    const std::unordered_map<std::string, int>& decodeCounts() const { return decodes_; }
    void countDecode(const std::string& file) { ++decodes_[file]; }

    void clear();

private:
    std::unique_ptr<ContentLoader> loader_;
    std::string dir_ = kResourcesFolder;
    // Looked up by any string type without making a std::string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::unique_ptr<Picture>, NameHash, std::equal_to<>> pictures_;
    std::unordered_map<std::string, int> decodes_;
};

}  // namespace engine
