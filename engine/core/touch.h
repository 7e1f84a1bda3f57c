#pragma once
// Single-touch input: each touch has an id; a listener's handlers get every
// touch separately.

#include <functional>

#include "engine/core/types.h"

namespace engine {

class Touch {
public:
    Touch(int id, Vec2 viewPoint) : id_(id), view_(viewPoint) {}
    int id() const { return id_; }
    // Where the touch is on the view, in pixels with the origin at the top left.
    Vec2 locationInView() const { return view_; }
    // The same point in scene coordinates (origin bottom left, visible units).
    Vec2 location() const;

private:
    int id_;
    Vec2 view_;
};

// A listener claims a touch by returning true from onBegan; only then do the
// touch's moves and its end reach it. A swallowing listener that claims a
// touch hides it from every listener below.
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    bool swallows = false;
};

// The usual listener of a layer: its three member handlers.
template <class T>
TouchListener touchHandlers(T* self, bool (T::*began)(const Touch&),
                            void (T::*moved)(const Touch&), void (T::*ended)(const Touch&)) {
    TouchListener listener;
    listener.onBegan = [self, began](const Touch& t) { return (self->*began)(t); };
    listener.onMoved = [self, moved](const Touch& t) { (self->*moved)(t); };
    listener.onEnded = [self, ended](const Touch& t) { (self->*ended)(t); };
    return listener;
}

enum class TouchPhase { Began, Moved, Ended };

}  // namespace engine
