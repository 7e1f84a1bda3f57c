#include "engine/sdl/picture_surface.h"

#include <cstdint>

namespace engine::sdl {

std::size_t pictureSlot(SDL_Surface& surface) {
    static std::uintptr_t next = 0;
    if (surface.userdata == nullptr) surface.userdata = reinterpret_cast<void*>(++next);
    return reinterpret_cast<std::uintptr_t>(surface.userdata) - 1;
}

}  // namespace engine::sdl
