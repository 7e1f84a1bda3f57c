#pragma once
// Actions animate one node's properties over time; they never call back into
// game code. An action takes its start values when it starts, then sets its
// property on every frame; where two overlap on one property, the one started
// later wins because it is stepped later. A zero-length action completes in
// the frame its turn comes.

#include <initializer_list>
#include <vector>

#include "engine/core/types.h"

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Seconds; 0 for instant actions; negative for endless ones.
    virtual float duration() const = 0;
    // Binds to the node and takes the start values.
    virtual void start(Node& target) = 0;
    // Advances by dt seconds; returns the time left over past the end (for
    // sequences), or a negative number while still running.
    virtual float step(float dt) = 0;
    virtual bool isDone() const = 0;
};

// A timed action that maps progress t in [0, 1] to a property value.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}
    float duration() const override { return duration_; }
    void start(Node& target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }
    // Progress 0 at the start, 1 at the end (eases may overshoot).
    virtual void apply(float t) = 0;
    Node* target() const { return target_; }

protected:
    virtual void begin(Node& target) = 0;

private:
    float duration_;
    float elapsed_ = 0;
    bool done_ = false;
    Node* target_ = nullptr;
};

using ActionPtr = Ptr<Action>;
using IntervalPtr = Ptr<IntervalAction>;

namespace act {

IntervalPtr moveTo(float seconds, Vec2 to);
IntervalPtr scaleTo(float seconds, float scale);
IntervalPtr scaleTo(float seconds, float scaleX, float scaleY);
IntervalPtr rotateTo(float seconds, float degrees);
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);

// Standard easings (overshoot 1.70158).
IntervalPtr easeBackIn(IntervalPtr inner);
IntervalPtr easeBackInOut(IntervalPtr inner);
IntervalPtr easeBounceOut(IntervalPtr inner);

// Runs the steps one after another; each takes its start values when its turn comes.
IntervalPtr sequence(std::initializer_list<IntervalPtr> steps);
// Repeats a timed action for ever (until its node leaves the scene).
ActionPtr repeatForever(IntervalPtr inner);
// Removes the node from its parent (an instant step, for sequences).
IntervalPtr removeSelf();

// The easing curves themselves, for tests and benchmarks.
float backIn(float t);
float backInOut(float t);
float bounceOut(float t);

}  // namespace act
}  // namespace engine
