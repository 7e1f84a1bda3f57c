/*
 * Strips the search path from a full path: with "res", "res/a.png" gives "a.png" but
 * "resources/a.png" stays whole.
 */
#include "engine/sdl/content_name.h"

#include "engine/core/services.h"

namespace engine::sdl {

std::string contentName(const std::string& path) {
    std::string dir = content().searchPath();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (!dir.empty() && path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0)
        return path.substr(dir.size());
    return path;
}

}  // namespace engine::sdl
