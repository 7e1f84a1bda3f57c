#pragma once
// The desktop's content decoder: pictures through SDL_image, text sizes
// through SDL_ttf. Needs no display.

#include <memory>

#include "engine/core/content.h"

namespace engine::sdl {

std::unique_ptr<engine::ContentLoader> makeContentLoader();

}  // namespace engine::sdl
