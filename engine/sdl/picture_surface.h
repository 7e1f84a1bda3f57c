#pragma once
// The desktop's picture data, kept in Picture::pixels by the content loader:
// an SDL surface in one 32-bit RGBA format. It is decoded when the picture
// is loaded, or, where frames are seldom drawn (scripted runs), kept as the
// file's bytes and decoded when first drawn: a run that only needs sizes
// then holds a few kilobytes per picture instead of its pixels.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/core/content.h"

namespace engine::sdl {

inline constexpr SDL_PixelFormatEnum kPicturePixelFormat = SDL_PIXELFORMAT_RGBA32;

// The type hint SDL_image takes for a file: its extension.
std::string pictureType(const std::string& file);

// The file's bytes decoded as they are; `type` is the file's extension, as
// SDL_image takes it. Null on failure (SDL's error says why).
SDL_Surface* decodeBytes(const std::vector<unsigned char>& bytes, const std::string& type);
// The surface in the one RGBA format (the decoded one is freed); null on failure.
SDL_Surface* toPictureFormat(SDL_Surface* decoded);

class PictureData {
public:
    // Owns the surface, already in the picture format.
    explicit PictureData(SDL_Surface* surface) : surface_(surface) {}
    // The bytes of the content file `file`, known to decode; decoded at the
    // first surface().
    PictureData(std::vector<unsigned char> bytes, std::string file)
        : bytes_(std::move(bytes)), file_(std::move(file)) {}
    ~PictureData();
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;

    // Null only if decoding the kept bytes fails (out of memory), after one
    // warning.
    SDL_Surface* surface();

private:
    SDL_Surface* surface_ = nullptr;
    std::vector<unsigned char> bytes_;
    std::string file_;
};

inline SDL_Surface* surfaceOf(const Picture& picture) {
    auto* data = static_cast<PictureData*>(picture.pixels.get());
    return data ? data->surface() : nullptr;
}

// A small number unique to the surface for the whole run, for renderers'
// flat texture tables; given at the first request (kept in the surface's
// user data, which nothing else uses).
std::size_t pictureSlot(SDL_Surface& surface);

}  // namespace engine::sdl
