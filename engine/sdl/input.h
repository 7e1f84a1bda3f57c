#pragma once
// Mouse and touch events of the window as the director's touches. The mouse
// is touch 0 (button down, moves while held, button up); fingers keep their
// own ids, numbered from 1 while they are down. Points are turned from
// window coordinates into the view's pixels (they differ on high-DPI screens).

#include <vector>

#include <SDL.h>

#include "engine/core/types.h"

namespace engine::sdl {

class TouchInput {
public:
    // Queues the touch an event stands for, if any; true if it was one.
    // `window` is the window's size in its own coordinates, `pixels` the
    // drawing size (the view's frame).
    bool handle(const SDL_Event& event, Size window, Size pixels);

    // Fingers down now.
    std::size_t fingersDown() const { return fingers_.size(); }

private:
    int fingerId(SDL_FingerID finger);
    void release(SDL_FingerID finger);

    struct Finger {
        SDL_FingerID sdl;
        int id;
    };
    std::vector<Finger> fingers_;
    bool mouseDown_ = false;
};

}  // namespace engine::sdl
