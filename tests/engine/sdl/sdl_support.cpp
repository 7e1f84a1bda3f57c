/*
 * Gives each test a fresh engine, a temporary folder of its own and a record of what is logged.
 * Pictures, raw files and the font are written into that folder, which is also the content search
 * path, so engine code loads them by bare name. Screenshots come back through Image, which holds
 * the pixels in one fixed format for comparison. SetUp has to run before the helpers, as they need
 * the folder, and TearDown undoes the shared engine state.
 */
#include "sdl_support.h"

#include <fstream>
#include <ostream>
#include <random>

#include <SDL_image.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/sdl/content_loader.h"

namespace sdl_test {

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Converting to RGBA32 fixes the byte order, whatever format the file had, so that at() can read
// plain bytes.
Image::Image(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

Image::~Image() {
    SDL_FreeSurface(surface_);
}

int Image::width() const { return surface_->w; }
int Image::height() const { return surface_->h; }

// Rows may be padded, so they are stepped by pitch and not by width * 4. The point must lie inside
// the picture; nothing checks it.
Rgba Image::at(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Alpha is not looked at: opaque black counts as unlit.
int Image::litPixels() const {
    int lit = 0;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const Rgba c = at(x, y);
            lit += (c.r | c.g | c.b) != 0 ? 1 : 0;
        }
    return lit;
}

void SdlTest::SetUp() {
    engine::Director::get().reset();
    engine::content().clear();
    engine::content().setLoader(engine::sdl::makeContentLoader());
    std::random_device seed;
    // The random part of the name keeps tests running side by side out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("sdl_test_" + std::to_string(seed()));
    std::filesystem::create_directories(dir_);
    engine::content().setSearchPath(dir_.string());
    engine::setLogSink([this](std::string_view tag, std::string_view text) {
        log_.push_back(std::string(tag) + ": " + std::string(text));
    });
}

void SdlTest::TearDown() {
    engine::Director::get().reset();
    engine::content().clear();
    // The sink holds a pointer to this test, so it must not outlive it.
    engine::setLogSink(nullptr);
    std::filesystem::remove_all(dir_);
}

void SdlTest::writePicture(const std::string& name, int width, int height, Rgba fill) {
    writePicture(name, width, height, fill, fill);
}

void SdlTest::writePicture(const std::string& name, int width, int height, Rgba left, Rgba right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    const SDL_Rect leftHalf{0, 0, width / 2, height};
    // Takes what the left half leaves: a width of 5 is split into 2 and 3.
    const SDL_Rect rightHalf{width / 2, 0, width - width / 2, height};
    SDL_FillRect(s, &leftHalf, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &rightHalf, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    ASSERT_EQ(IMG_SavePNG(s, path(name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

void SdlTest::writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
}

void SdlTest::addFont() {
    const std::filesystem::path font = std::filesystem::path(GAME_SOURCE_DIR) / "resources" / "arial.ttf";
    ASSERT_TRUE(std::filesystem::exists(font)) << font << " is missing";
    // copy_file fails if the target exists, so call this once in a test.
    std::filesystem::copy_file(font, dir_ / "arial.ttf");
}

void SdlTest::useView(float width, float height) {
    auto view = std::make_unique<engine::View>("test", engine::Size{width, height});
    // Height is fixed at 768 units: a 640x360 view uses a scale of 360 / 768.
    view->setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    engine::Director::get().setView(std::move(view));
}

// Counts lines, so a line with the text in it twice counts once.
int SdlTest::logLinesWith(const std::string& part) const {
    int n = 0;
    for (const auto& line : log_) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace sdl_test
