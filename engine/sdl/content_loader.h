#pragma once
// The desktop's content decoder: pictures through SDL_image, text sizes
// through SDL_ttf. Needs no display.

#include <memory>

#include "engine/core/content.h"

namespace engine::sdl {

// What a loaded picture keeps (see picture_surface.h). Either way the file
// is read and decoded once when loaded, so sizes and failures are the same.
enum class PictureMemory {
    Pixels,     // its pixels: for a window, which draws what it loads
    FileBytes,  // the file's bytes, decoded again when first drawn: for
                // headless runs and the Android library, which need only
                // sizes unless a screenshot draws
};

std::unique_ptr<engine::ContentLoader> makeContentLoader(PictureMemory memory = PictureMemory::Pixels);

}  // namespace engine::sdl
