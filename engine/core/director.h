#pragma once
// The director runs scenes on the frame loop. One thread does everything. A
// frame of one interval (1/60 s) does, in order:
//   1. deliver the touch events queued since the last frame, in arrival order
//      (none while a fade runs);
//   2. start the scene change asked for since the last frame (the last request
//      wins);
//   3. step running actions, then per-frame updates, then due timers;
//   4. draw, where a renderer is attached.
// During a fade both scenes run their actions and timers; at its end the old
// scene leaves the stage and is discarded with its nodes and timers. While
// the frame loop is stopped (the app in the background) nothing runs and
// touches are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/action_manager.h"
#include "engine/core/layer.h"
#include "engine/core/scheduler.h"
#include "engine/core/touch.h"
#include "engine/core/touch_dispatcher.h"
#include "engine/core/view.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the running scene; during a fade `fade` is the incoming scene's
    // share (0 to 1) and `outgoing` the old scene, else null.
    virtual void draw(const Scene& scene, const Scene* outgoing, float fade) = 0;
};

class Director {
public:
    static Director& get();
    ~Director();

    void setView(std::unique_ptr<View> view);
    View* view() const { return view_.get(); }
    Size visibleSize() const;
    Vec2 convertToScene(Vec2 viewPoint) const;

    void setFrameInterval(float seconds);
    float frameInterval() const;
    void setShowStats(bool on) { showStats_ = on; }
    bool showStats() const { return showStats_; }

    // The first scene, shown at once. Asked while a scene runs, it replaces
    // that one at the next frame, without a fade.
    void runFirstScene(Ptr<Scene> scene);
    // Replaces the running scene through a fade; the new scene is already
    // built. Started at the next frame; a later request before then wins.
    void replaceScene(Ptr<Scene> scene, float fadeSeconds);
    Scene* runningScene() const { return running_.get(); }
    Scene* outgoingScene() const { return outgoing_.get(); }
    bool isFading() const { return outgoing_ != nullptr; }
    // The incoming scene's share of a running fade (0 to 1); 1 when none runs.
    // Renderers that draw outside runFrame (screenshots, the desktop loop) use it.
    float fadeShare() const {
        if (!isFading() || fadeFrames_ == 0) return 1.0f;
        return static_cast<float>(fadeElapsed_) / static_cast<float>(fadeFrames_);
    }

    // Stopping the loop halts frames, timers and actions until started again.
    void stopFrameLoop() { frameLoopRunning_ = false; }
    void startFrameLoop() { frameLoopRunning_ = true; }
    bool isFrameLoopRunning() const { return frameLoopRunning_; }

    // Queues a touch event (view coordinates) for the next frame. While the
    // loop is stopped touches are dropped, not queued, and so is the rest of
    // a touch whose touch-down was dropped (its moves and its touch-up after
    // the loop starts again). What was queued before the loop stopped is
    // delivered once it runs again.
    void queueTouch(TouchPhase phase, int id, Vec2 viewPoint);

    // Runs one frame if the loop is started; returns whether it ran.
    bool runFrame();
    std::uint64_t frameCount() const { return scheduler_.frame(); }
    double time() const;  // virtual seconds since reset

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }

    // Drops scenes, timers, actions, queued touches and the view: a clean
    // engine for the next test or run.
    void reset();

private:
    Director() = default;
    void startPendingChange();
    void finishFade();
    void deliverTouches();
    void discard(Node& node);

    std::unique_ptr<View> view_;
    Ptr<Scene> running_;
    Ptr<Scene> outgoing_;
    Ptr<Scene> pending_;
    float pendingFade_ = 0;
    std::uint64_t fadeFrames_ = 0;
    std::uint64_t fadeElapsed_ = 0;
    bool frameLoopRunning_ = true;
    bool showStats_ = false;
    Renderer* renderer_ = nullptr;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 point;
    };
    std::vector<QueuedTouch> queued_;
    std::vector<QueuedTouch> delivering_;
    // Ids of touches whose touch-down came while the loop was stopped.
    std::vector<int> droppedTouches_;
};

}  // namespace engine
