#pragma once
// The desktop's picture data: an SDL surface in one 32-bit RGBA format, kept
// in Picture::pixels by the content loader.

#include <cstddef>

#include <SDL.h>

#include "engine/core/content.h"

namespace engine::sdl {

inline constexpr SDL_PixelFormatEnum kPicturePixelFormat = SDL_PIXELFORMAT_RGBA32;

inline SDL_Surface* surfaceOf(const Picture& picture) {
    return static_cast<SDL_Surface*>(picture.pixels.get());
}

// A small number unique to the surface for the whole run, for renderers'
// flat texture tables; given at the first request (kept in the surface's
// user data, which nothing else uses).
std::size_t pictureSlot(SDL_Surface& surface);

}  // namespace engine::sdl
