/*
 * Runs per-frame updates and timers against a frame counter. Seconds become whole frames when a
 * timer is asked for, and the timer is due once the counter reaches its due frame. The caller
 * advances the counter with beginFrame and then calls runFrame. During runFrame removals only mark
 * entries, so indexes stay valid, and the marked ones are swept at the end. Targets are raw
 * pointers, so a node must be unscheduled before it is destroyed.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

std::uint64_t Scheduler::framesFor(float seconds) const {
    // The small tolerance keeps 0.1 s at 6 frames despite rounding.
    const double frames = std::ceil(static_cast<double>(seconds) / frameInterval_ - 1e-4);
    // A span of 0 or less becomes 1, the next frame; 0.11 s at 60 frames a second is 6.6 and
    // rounds up to 7.
    return frames < 1 ? 1 : static_cast<std::uint64_t>(frames);
}

void Scheduler::setFrameInterval(float seconds) {
    // framesFor divides by this value, so it must stay above 0. Timers already pending keep their
    // frame counts.
    if (seconds > 0) frameInterval_ = seconds;
}

Scheduler::Timer* Scheduler::find(const Node& target, const TimerKey& key) {
    for (Timer& timer : timers_) {
        // Dead entries are skipped, so a one-shot whose function is running no longer counts as
        // pending and can be added anew.
        if (timer.live && timer.target == &target && timer.key == key) return &timer;
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node& target, const TimerKey& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

// Asking for a pending key changes only its interval: a pending one-shot
// keeps its delay; a repeating timer keeps repeating and its phase, and
// counts the new interval from its last firing.
void Scheduler::changeInterval(Timer& timer, std::uint64_t frames) {
    if (!timer.repeat) return;
    // Due at frame 100 with interval 30 means it last fired, or was asked for, at 70; a new
    // interval of 10 makes it due at 80. If that frame has passed, it fires at the next chance.
    const std::uint64_t last = timer.dueFrame - timer.intervalFrames;
    timer.intervalFrames = frames;
    timer.dueFrame = last + frames;
}

void Scheduler::scheduleOnce(Node& target, const TimerKey& key, float delay) {
    const std::uint64_t frames = framesFor(delay);
    if (Timer* timer = find(target, key)) {
        changeInterval(*timer, frames);
        return;
    }
    timers_.push_back({&target, key, frame_ + frames, frames, false, true});
}

void Scheduler::schedule(Node& target, const TimerKey& key, float interval) {
    const std::uint64_t frames = framesFor(interval);
    if (Timer* timer = find(target, key)) {
        changeInterval(*timer, frames);
        return;
    }
    timers_.push_back({&target, key, frame_ + frames, frames, true, true});
}

void Scheduler::drop(std::size_t index) {
    if (iterating_) {
        timers_[index].live = false;
    } else {
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Scheduler::unschedule(Node& target, const TimerKey& key) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& timer = timers_[i];
        if (timer.live && timer.target == &target && timer.key == key) {
            drop(i);
            return;
        }
    }
}

bool Scheduler::isScheduled(const Node& target, const TimerKey& key) const { return find(target, key) != nullptr; }

void Scheduler::scheduleUpdate(Node& target) {
    if (std::find(updates_.begin(), updates_.end(), &target) == updates_.end()) updates_.push_back(&target);
}

void Scheduler::unscheduleUpdate(Node& target) {
    const auto found = std::find(updates_.begin(), updates_.end(), &target);
    if (found == updates_.end()) return;
    if (iterating_) {
        *found = nullptr;
    } else {
        updates_.erase(found);
    }
}

void Scheduler::unscheduleAll(Node& target) {
    unscheduleUpdate(target);
    // Runs backwards, since erasing an entry shifts the later ones down.
    for (std::size_t i = timers_.size(); i-- > 0;) {
        if (timers_[i].live && timers_[i].target == &target) drop(i);
    }
}

void Scheduler::runFrame() {
    const float dt = frameInterval_;
    iterating_ = true;
    // Updates and timers asked for from here on start with the next frame.
    const std::size_t updateCount = updates_.size();
    // A node that drops its update and asks again meanwhile gets a new slot past updateCount, so
    // it is not updated twice in one frame.
    for (std::size_t i = 0; i < updateCount; ++i) {
        Node* target = updates_[i];
        if (!target || !target->isRunning()) continue;
        // Keeps the node alive until its update returns, even if the update releases the last
        // other reference.
        const Ptr<Node> keep = target->weak_from_this().lock();
        target->update(dt);
    }
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = timers_[i];
        // A due timer whose node is not running stays in the list and fires once the node runs
        // again.
        if (!timer.live || timer.dueFrame > frame_ || !timer.target->isRunning()) continue;
        Node* target = timer.target;
        // Copied because the call may add timers, which can move the vector's storage and leave
        // `timer` dangling.
        const TimerKey key = timer.key;
        // Settled before the call, which may reschedule or unschedule it.
        if (timer.repeat) {
            // Counted from this frame rather than the old due frame, so a timer that was held back
            // fires once and does not catch up.
            timer.dueFrame = frame_ + timer.intervalFrames;
        } else {
            timer.live = false;
        }
        const Ptr<Node> keep = target->weak_from_this().lock();
        ++fired_;
        key.call(*target, dt);
    }
    iterating_ = false;
    std::erase(updates_, nullptr);
    std::erase_if(timers_, [](const Timer& timer) { return !timer.live; });
}

std::size_t Scheduler::pendingCount() const {
    // Marked entries remain in the vector until the frame ends, so its size alone would count too
    // many.
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& timer) { return timer.live; }));
}

// The frame length is kept; only timers, updates and counters are reset.
void Scheduler::clear() {
    timers_.clear();
    updates_.clear();
    frame_ = 0;
    fired_ = 0;
}

}  // namespace engine
