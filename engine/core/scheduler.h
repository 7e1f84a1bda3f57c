#pragma once
// Per-node timers on the virtual frame clock.
//
// Rules the game depends on:
// - scheduleOnce(key, delay) fires once, on the first frame at least `delay`
//   after the frame in which it was asked (0 = the next frame).
// - schedule(key, interval) fires every `interval`, the first time one
//   interval later; an interval of 0 fires every frame.
// - Asking for a key that is pending, with scheduleOnce or schedule, changes
//   only its interval: a pending one-shot keeps its delay and fires once; a
//   pending repeating timer keeps repeating and its phase, and takes the new
//   interval (or the one-shot's delay as its interval) from its last firing.
// - Timers due in the same frame run in the order they were first scheduled.
// - A one-shot is removed before its function runs, so it may schedule itself.
// - unschedule may be called from anywhere, also from inside the timer's call.
// Time is counted in whole frames, so no floating-point drift builds up.

#include <cstdint>
#include <vector>

#include "engine/core/timer_key.h"

namespace engine {

// The virtual clock: frames a second, and the interval one frame advances
// unless the game sets another.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameInterval = 1.0f / kFramesPerSecond;

class Node;

class Scheduler {
public:
    void scheduleOnce(Node& target, const TimerKey& key, float delay);
    void schedule(Node& target, const TimerKey& key, float interval);
    void unschedule(Node& target, const TimerKey& key);
    bool isScheduled(const Node& target, const TimerKey& key) const;

    // The node's update(dt) runs every frame, before the timers.
    void scheduleUpdate(Node& target);
    void unscheduleUpdate(Node& target);

    // Drops every timer and the update of the node (it left the scene).
    void unscheduleAll(Node& target);

    // Frame length in seconds, used to turn delays into frame counts.
    void setFrameInterval(float seconds);
    float frameInterval() const { return frameInterval_; }
    // Whole frames for a span of seconds: at least 1 (0 s = the next frame).
    std::uint64_t framesFor(float seconds) const;

    // Starts the next frame: delays asked from now on count from it.
    void beginFrame() { ++frame_; }
    // The current frame's per-frame updates, then its due timers.
    void runFrame();
    std::uint64_t frame() const { return frame_; }
    // Timer calls since the last clear (per-frame updates are not counted):
    // a frame that leaves it unchanged ran no timed step.
    std::uint64_t firedCount() const { return fired_; }

    std::size_t pendingCount() const;
    void clear();

private:
    struct Timer {
        Node* target = nullptr;
        TimerKey key;
        std::uint64_t dueFrame = 0;
        std::uint64_t intervalFrames = 0;
        bool repeat = false;
        bool live = true;
    };

    void drop(std::size_t index);
    Timer* find(const Node& target, const TimerKey& key);
    const Timer* find(const Node& target, const TimerKey& key) const;
    static void changeInterval(Timer& timer, std::uint64_t frames);

    std::vector<Timer> timers_;  // in the order first scheduled
    std::vector<Node*> updates_;
    std::uint64_t frame_ = 0;
    std::uint64_t fired_ = 0;
    float frameInterval_ = kFrameInterval;
    bool iterating_ = false;  // while timers or updates run, removals only mark
};

}  // namespace engine
