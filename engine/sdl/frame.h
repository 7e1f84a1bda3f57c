#pragma once
// The director's current frame, as both the window and screenshots draw it.

#include "engine/sdl/scene_renderer.h"

namespace engine::sdl {

// The running scene (and the outgoing one while a fade runs); black when
// there is no scene.
void drawDirectorFrame(SceneRenderer& renderer);

}  // namespace engine::sdl
