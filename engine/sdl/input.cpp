/*
 * Filters SDL's mouse and finger events and queues the rest with the director as touches in the
 * view's pixels. The mouse is tracked by one flag and the fingers by a list that pairs SDL's id
 * with a small one. This state makes every touch a matched sequence: it begins once, moves only
 * while down and ends once.
 */
#include "engine/sdl/input.h"

#include <algorithm>

#include "engine/core/director.h"

namespace engine::sdl {
namespace {

Vec2 toPixels(float x, float y, Size window, Size pixels) {
    // A window without a size would mean dividing by zero, so the point is passed on unscaled.
    if (window.width <= 0 || window.height <= 0) return {x, y};
    // In a window 800 wide with a frame of 1600 pixels, x = 400 becomes 800.
    return {x * pixels.width / window.width, y * pixels.height / window.height};
}

}  // namespace

bool TouchInput::handle(const SDL_Event& event, Size window, Size pixels) {
    Director& director = Director::get();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL makes up from fingers would count twice.
            const auto& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press without a release, and a release whose press was never seen.
            if (down == mouseDown_) return false;
            mouseDown_ = down;
            director.queueTouch(down ? TouchPhase::Began : TouchPhase::Ended, 0,
                                toPixels(static_cast<float>(b.x), static_cast<float>(b.y), window, pixels));
            return true;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            director.queueTouch(TouchPhase::Moved, 0,
                                toPixels(static_cast<float>(m.x), static_cast<float>(m.y), window, pixels));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const auto& f = event.tfinger;
            const Vec2 point{f.x * pixels.width, f.y * pixels.height};
            // Looked up before fingerId is called, because that call adds an unknown finger to the
            // list.
            const bool known = std::any_of(fingers_.begin(), fingers_.end(),
                                           [&](const Finger& g) { return g.sdl == f.fingerId; });
            if (event.type == SDL_FINGERDOWN) {
                if (known) return false;
                director.queueTouch(TouchPhase::Began, fingerId(f.fingerId), point);
            } else if (!known) {
                // A move or lift of a finger whose press was not seen is ignored, so no touch ends
                // without having begun.
                return false;
            } else if (event.type == SDL_FINGERMOTION) {
                director.queueTouch(TouchPhase::Moved, fingerId(f.fingerId), point);
            } else {
                director.queueTouch(TouchPhase::Ended, fingerId(f.fingerId), point);
                // Must follow the queueing: once the finger is released, fingerId would enter it
                // again under an id that nothing frees.
                release(f.fingerId);
            }
            return true;
        }
        default:
            return false;
    }
}

// Gives a finger already down its id, or assigns one. With 1 and 2 down, lifting 1 leaves 2
// unchanged and the next finger gets 1 again.
int TouchInput::fingerId(SDL_FingerID finger) {
    for (const Finger& f : fingers_)
        if (f.sdl == finger) return f.id;
    // The smallest id from 1 that no finger down holds.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({finger, id});
    return id;
}

void TouchInput::release(SDL_FingerID finger) {
    std::erase_if(fingers_, [finger](const Finger& f) { return f.sdl == finger; });
}

}  // namespace engine::sdl
