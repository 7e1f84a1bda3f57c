#pragma once
// Screenshots without a display: the director's current frame (running scene,
// and the fade if one runs) drawn by the desktop renderer into a software
// surface of the view's frame size.

#include <string>

namespace engine::sdl {

// Writes the frame as a PNG file; false (and a log line) on failure.
bool writeScreenshot(const std::string& path);

}  // namespace engine::sdl
