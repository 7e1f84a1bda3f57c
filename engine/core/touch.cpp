/*
 * Converts the stored view point anew on each call, through the director.
 */
#include "engine/core/touch.h"

#include "engine/core/director.h"

namespace engine {

Vec2 Touch::location() const { return Director::get().convertToScene(view_); }

}  // namespace engine
