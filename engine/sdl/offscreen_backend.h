#pragma once
// The driver's backend without a display: the platform's view of the
// screen's size is made before launch, nothing is drawn or played, pictures
// keep only their file's bytes (sizes need no pixels), and a screenshot
// draws the frame offscreen. `game --headless --script FILE` runs on it.

#include <memory>

#include "engine/core/backend.h"

namespace engine::sdl {

std::unique_ptr<DriverBackend> makeOffscreenBackend();

}  // namespace engine::sdl
