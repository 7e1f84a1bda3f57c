#pragma once
// Decode counts are kept under the name the game uses for a file; loaders are
// handed full paths, so they turn them back into names.

#include <string>

namespace engine::sdl {

// `path` without the content search path in front, or `path` itself.
std::string contentName(const std::string& path);

}  // namespace engine::sdl
