/*
 * Turns frame time into property changes on a node. IntervalAction::step() adds up elapsed time
 * and hands apply() a progress from 0 to 1; start() must come first, since it binds the node and
 * lets begin() read the start values. Eased and Sequence pass progress on to the actions they hold
 * through start() and apply(), never through step(), while RepeatForever steps its inner action
 * and spends the time left over on the next pass. An action holds the state of one run, so one
 * object cannot drive two nodes at once.
 */
#include "engine/core/action.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/node.h"

namespace engine {
namespace {

// Frame steps add up in floating point; an action within this much of its
// end is at its end, so an n-frame action ends on frame n exactly.
constexpr float kEndTolerance = 1e-4f;
constexpr float kOvershoot = 1.70158f;

// Exact at both ends, so finished actions land on their target values.
float lerp(float from, float to, float t) { return from * (1 - t) + to * t; }

class MoveTo : public IntervalAction {
public:
    MoveTo(float seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
    void apply(float t) override { target()->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

protected:
    void begin(Node& target) override { from_ = target.position(); }

private:
    Vec2 from_;
    Vec2 to_;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(float seconds, float toX, float toY) : IntervalAction(seconds), toX_(toX), toY_(toY) {}
    void apply(float t) override { target()->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

protected:
    void begin(Node& target) override {
        fromX_ = target.scaleX();
        fromY_ = target.scaleY();
    }

private:
    float fromX_ = 1;
    float fromY_ = 1;
    float toX_;
    float toY_;
};

class RotateTo : public IntervalAction {
public:
    RotateTo(float seconds, float degrees) : IntervalAction(seconds), to_(degrees) {}
    void apply(float t) override { target()->setRotation(lerp(from_, to_, t)); }

protected:
    void begin(Node& target) override { from_ = target.rotation(); }

private:
    float from_ = 0;
    float to_;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(float seconds, int opacity) : IntervalAction(seconds), to_(static_cast<float>(opacity)) {}
    // Rounds to the nearest step instead of cutting off: from 255 to 0 at t = 0.25 the value is
    // 191.25, so 191 is set.
    void apply(float t) override { target()->setOpacity(static_cast<int>(std::lround(lerp(from_, to_, t)))); }

protected:
    void begin(Node& target) override { from_ = static_cast<float>(target.opacity()); }

private:
    float from_ = 255;
    float to_;
};

// Bends the progress of an inner action. Only this object's clock runs; the inner one's elapsed
// time and done flag stay as start() left them.
class Eased : public IntervalAction {
public:
    using Curve = float (*)(float);
    // The base is initialised before inner_, so the duration is read before the pointer is moved
    // away. The inner action must not be null; the act functions check that.
    Eased(IntervalPtr inner, Curve curve) : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    void apply(float t) override { inner_->apply(curve_(t)); }

protected:
    void begin(Node& target) override { inner_->start(target); }

private:
    IntervalPtr inner_;
    Curve curve_;
};

// Maps the sequence's time onto its steps: every step before the one the
// time falls in is finished, and each step starts when its turn comes.
class Sequence : public IntervalAction {
public:
    Sequence(std::vector<IntervalPtr> steps, float duration) : IntervalAction(duration), steps_(std::move(steps)) {}

    // With steps of 0.2 s and 0.3 s, t = 0.6 gives time 0.3: the loop passes the first step,
    // stepStart becomes 0.2, and the second step gets progress 0.1 / 0.3, a third.
    void apply(float t) override {
        if (steps_.empty()) return;
        const float time = t * duration();
        std::size_t index = 0;
        float stepStart = 0;
        // Stops at the last step, so index stays valid. Zero-length steps are passed in the same
        // call, which lets several instant steps complete in one frame.
        while (index + 1 < steps_.size() && time >= stepStart + lengthOf(index) - kEndTolerance) {
            stepStart += lengthOf(index);
            ++index;
        }
        for (; current_ < index; ++current_) {
            // The finished step must land on its end value before the next one starts, because
            // start() reads the node's current values. Steps skipped by a long frame go through
            // the same pair of calls.
            steps_[current_]->apply(1);
            steps_[current_ + 1]->start(*target());
        }
        // The end is exact, whatever the rounding of the steps' sum.
        const float length = lengthOf(index);
        steps_[index]->apply(t == 1 || length <= 0 ? 1 : (time - stepStart) / length);
    }

protected:
    void begin(Node& target) override {
        // Rewinds to the first step, so that RepeatForever can start the same sequence again.
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(target);
    }

private:
    float lengthOf(std::size_t index) const { return std::max(0.0f, steps_[index]->duration()); }

    std::vector<IntervalPtr> steps_;
    std::size_t current_ = 0;
};

// Asks the action manager for the removal instead of doing it here, as the node's actions are
// being stepped at this moment. The flag limits it to one request per start.
class RemoveSelf : public IntervalAction {
public:
    RemoveSelf() : IntervalAction(0) {}
    void apply(float t) override {
        if (t < 1 || removed_) return;
        removed_ = true;
        Director::get().actionManager().removeFromParentAfterStep(*target());
    }

protected:
    void begin(Node&) override { removed_ = false; }

private:
    bool removed_ = false;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(IntervalPtr inner) : inner_(std::move(inner)) {}
    float duration() const override { return -1; }
    void start(Node& target) override {
        target_ = &target;
        inner_->start(target);
    }
    // For an inner action of 0.5 s that reaches 0.53 s, the 0.03 s left over goes into the next
    // pass, so the rhythm does not drift with the frame length.
    float step(float dt) override {
        float left = inner_->step(dt);
        while (left >= 0) {
            // Start values are read afresh on each pass: a lone moveTo would stand still from the
            // second pass on, so a visible loop needs a sequence that goes there and back.
            inner_->start(*target_);
            // A zero-length action repeats once a frame, never in a tight loop.
            if (inner_->duration() <= 0) break;
            left = inner_->step(left);
        }
        return -1;
    }
    bool isDone() const override { return false; }

private:
    IntervalPtr inner_;
    Node* target_ = nullptr;
};

}  // namespace

void IntervalAction::start(Node& target) {
    target_ = &target;
    elapsed_ = 0;
    done_ = false;
    begin(target);
}

// With a duration of 0.5 s and two steps of 0.3 s, the second call applies 1 and returns the 0.1 s
// left over.
float IntervalAction::step(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kEndTolerance) {
        done_ = true;
        apply(1);
        return std::max(0.0f, elapsed_ - duration_);
    }
    // Reached only while elapsed_ is below duration_ less the tolerance, so for a dt of 0 or more
    // the divisor is above zero.
    apply(elapsed_ / duration_);
    return -1;
}

namespace act {

IntervalPtr moveTo(float seconds, Vec2 to) { return std::make_shared<MoveTo>(seconds, to); }
IntervalPtr scaleTo(float seconds, float scale) { return std::make_shared<ScaleTo>(seconds, scale, scale); }
IntervalPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(seconds, scaleX, scaleY);
}
IntervalPtr rotateTo(float seconds, float degrees) { return std::make_shared<RotateTo>(seconds, degrees); }
// Fades from whatever opacity the node has at the start; on a fully opaque node nothing changes.
IntervalPtr fadeIn(float seconds) { return std::make_shared<FadeTo>(seconds, 255); }
IntervalPtr fadeOut(float seconds) { return std::make_shared<FadeTo>(seconds, 0); }

// A null inner action gives null back, which sequence() then skips.
IntervalPtr easeBackIn(IntervalPtr inner) {
    return inner ? std::make_shared<Eased>(std::move(inner), &backIn) : nullptr;
}
IntervalPtr easeBackInOut(IntervalPtr inner) {
    return inner ? std::make_shared<Eased>(std::move(inner), &backInOut) : nullptr;
}
IntervalPtr easeBounceOut(IntervalPtr inner) {
    return inner ? std::make_shared<Eased>(std::move(inner), &bounceOut) : nullptr;
}

// Keeps the pointers, not copies of the steps. If no step is left the result is an instant action
// that does nothing.
IntervalPtr sequence(std::initializer_list<IntervalPtr> steps) {
    std::vector<IntervalPtr> kept;
    // One allocation for the steps, not one per growth: sequences are made mid-game.
    kept.reserve(steps.size());
    float duration = 0;
    for (const IntervalPtr& step : steps) {
        if (!step) continue;
        kept.push_back(step);
        // Clamped as in Sequence::lengthOf(), so the total matches the lengths that apply() walks
        // through.
        duration += std::max(0.0f, step->duration());
    }
    return std::make_shared<Sequence>(std::move(kept), duration);
}

ActionPtr repeatForever(IntervalPtr inner) {
    return inner ? std::make_shared<RepeatForever>(std::move(inner)) : nullptr;
}

IntervalPtr removeSelf() { return std::make_shared<RemoveSelf>(); }

float backIn(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Two mirrored halves, each run at double speed: t = 0.25 gives about -0.1 and t = 0.75 about 1.1.
float backInOut(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float s = kOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// Four arcs of one parabola that reach 1 where they meet, at 1/d, 2/d and 2.5/d. Between them the
// value falls back to 0.75, 0.9375 and 0.984375; t = 0.5 lies in the second arc and gives about
// 0.766.
float bounceOut(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

}  // namespace act
}  // namespace engine
