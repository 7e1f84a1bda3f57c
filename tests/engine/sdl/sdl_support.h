#pragma once
// A clean engine for desktop-backend tests: the SDL content loader over a
// temporary resources folder, a captured log, and helpers to make pictures
// and read screenshots back.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/types.h"

namespace sdl_test {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& c);

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

// A read-back image (screenshot or picture file), RGBA.
class Image {
public:
    explicit Image(const std::string& path);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    bool ok() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    Rgba at(int x, int y) const;
    // Pixels that are not pure black.
    int litPixels() const;

private:
    SDL_Surface* surface_ = nullptr;
};

class SdlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& dir() const { return dir_; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A PNG in the resources folder, filled with one colour; `right`, if
    // given, fills its right half.
    void writePicture(const std::string& name, int width, int height, Rgba fill);
    void writePicture(const std::string& name, int width, int height, Rgba left, Rgba right);
    void writeBytes(const std::string& name, const std::string& bytes);
    // The game's font copied into the resources folder as "arial.ttf".
    void addFont();

    // A view of the given pixel size over the 1024x768 design space.
    void useView(float width, float height);

    // Lines logged since SetUp that contain `part`.
    int logLinesWith(const std::string& part) const;
    const std::vector<std::string>& log() const { return log_; }

private:
    std::filesystem::path dir_;
    std::vector<std::string> log_;
};

}  // namespace sdl_test
