/*
 * Maps between frame pixels and design units, and opens views through a process-wide factory. Both
 * point conversions start from visibleSize(), so they follow the current frame and design sizes
 * without any cached scale. The factory and the surface attributes are shared by all views.
 */
#include "engine/core/view.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

View::Factory& factory() {
    // Built on first use, so it is ready even when another file's static initializer sets the
    // factory.
    static View::Factory instance;
    return instance;
}

SurfaceAttributes& attributes() {
    static SurfaceAttributes instance;
    return instance;
}

}  // namespace

View::View(std::string name, Size frameSizePixels)
    : name_(std::move(name)), frame_(frameSizePixels), design_(frameSizePixels) {}

void View::setFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<View> View::create(const std::string& name) {
    if (factory()) return factory()(name);
    return std::make_unique<View>(name, kDefaultFrameSize);
}

void View::setSurfaceAttributes(const SurfaceAttributes& a) { attributes() = a; }

SurfaceAttributes View::surfaceAttributes() { return attributes(); }

void View::setFrameSize(Size pixels) { frame_ = pixels; }

void View::setDesignResolution(Size design, ResolutionPolicy) { design_ = design; }

Size View::visibleSize() const {
    if (frame_.width <= 0 || frame_.height <= 0) return design_;
    // Fixed height: the width follows the frame's aspect, in whole units. The
    // tolerance keeps exact quotients (1024 x 768 -> 1024) from rounding up.
    const double width = static_cast<double>(frame_.width) * design_.height / frame_.height;
    // A 1334 x 750 frame with design height 320 gives 569.17, hence a visible width of 570.
    return {static_cast<float>(std::ceil(width - 1e-6)), design_.height};
}

Vec2 View::viewToScene(Vec2 viewPoint) const {
    const Size visible = visibleSize();
    if (frame_.width <= 0 || frame_.height <= 0) return {viewPoint.x, visible.height - viewPoint.y};
    // With a 1024 x 768 frame and design height 320 the visible size is 427 x 320, so pixel (512,
    // 192) becomes (213.5, 240).
    return {viewPoint.x * visible.width / frame_.width, visible.height - viewPoint.y * visible.height / frame_.height};
}

Vec2 View::sceneToView(Vec2 scenePoint) const {
    const Size visible = visibleSize();
    if (visible.width <= 0 || visible.height <= 0) return scenePoint;
    return {scenePoint.x * frame_.width / visible.width,
            (visible.height - scenePoint.y) * frame_.height / visible.height};
}

}  // namespace engine
