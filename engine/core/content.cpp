/*
 * Finds content files by name and caches decoded pictures. Names are resolved against the search
 * folder by fullPath(), which lookups, decoding and text measuring share. Failed pictures are
 * cached too, so a missing file is warned about once and not tried again until clear().
 */
#include "engine/core/content.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Without a loader text is measured by a fixed rule, the same on every run.
constexpr float kEstimatedAdvance = 0.6f;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): a two-byte letter counts as
// 1.
std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

void Content::setLoader(std::unique_ptr<ContentLoader> loader) { loader_ = std::move(loader); }

void Content::setSearchPath(std::string dir) { dir_ = std::move(dir); }

std::string Content::fullPath(const std::string& file) const {
    const std::filesystem::path path(file);
    if (dir_.empty() || path.is_absolute()) return file;
    return (std::filesystem::path(dir_) / path).string();
}

bool Content::exists(const std::string& file) const {
    std::error_code error;
    // The error_code form reports a failed lookup as false instead of throwing; a folder does not
    // count as a file.
    return !file.empty() && std::filesystem::is_regular_file(fullPath(file), error);
}

const Picture& Content::picture(std::string_view name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return *found->second;
    const std::string file(name);
    auto picture = std::make_unique<Picture>();
    picture->file = file;
    // The loader counts its decodes (countDecode); the cache asks it once.
    const bool decoded = loader_ && loader_->decodePicture(fullPath(file), *picture);
    if (!decoded) {
        // Whatever the loader left half made is dropped: the picture is empty.
        *picture = Picture{};
        picture->file = file;
        if (!exists(file)) {
            warn("missing content file: %s", file.c_str());
        } else {
            warn("cannot decode picture: %s", file.c_str());
        }
    }
    // The picture lives on the heap behind its own pointer, so this reference stays valid when the
    // map grows, until clear().
    const Picture& cached = *picture;
    pictures_.emplace(file, std::move(picture));
    return cached;
}

Size Content::textSize(const std::string& fontFile, float pointSize, const std::string& text) {
    if (loader_) return loader_->measureText(fullPath(fontFile), pointSize, text);
    // Five characters at 20 points measure 60 by 20.
    return {kEstimatedAdvance * pointSize * static_cast<float>(codePoints(text)), pointSize};
}

std::vector<std::string> Content::missing(const std::vector<std::string>& files) const {
    std::vector<std::string> absent;
    for (const std::string& file : files) {
        if (!exists(file)) absent.push_back(file);
    }
    return absent;
}

// References handed out by picture() end here; the loader and the search folder stay.
void Content::clear() {
    pictures_.clear();
    decodes_.clear();
}

}  // namespace engine
