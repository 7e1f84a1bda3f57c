/*
 * Runs the game frame by frame and owns the change from one scene to the next. Each runFrame()
 * delivers the queued touches, carries out a requested scene change, steps actions, runs the
 * scheduler, advances a fade and then draws. Requests made by handlers are only stored (pending_,
 * queued_) and take effect at a fixed point of a later phase or frame, so a scene is not swapped
 * while its own handler runs. During a fade running_ is the new scene and outgoing_ the old one,
 * both still running.
 */
#include "engine/core/director.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/node_internal.h"

namespace engine {
namespace {

// Nodes that outlive the director (statics of the program) find it gone.
bool directorGone = false;

}  // namespace

namespace detail {

// Drops what the scheduler, the action manager and the touch dispatcher hold for the node, so none
// of them keeps a reference to it.
void forgetNode(Node& node) {
    if (directorGone) return;
    Director& director = Director::get();
    director.scheduler().unscheduleAll(node);
    director.actionManager().removeAll(node);
    director.touchDispatcher().forget(node);
}

}  // namespace detail

Director& Director::get() {
    static Director instance;
    return instance;
}

Director::~Director() {
    // Scenes are let go while the members still exist and the flag is still false, so their nodes
    // can sign off as usual; nodes that go later skip it.
    reset();
    directorGone = true;
}

void Director::setView(std::unique_ptr<View> view) { view_ = std::move(view); }

Size Director::visibleSize() const { return view_ ? view_->visibleSize() : kDefaultFrameSize; }

Vec2 Director::convertToScene(Vec2 viewPoint) const {
    // Without a view the scene is taken as a frame of the default size.
    if (!view_) return {viewPoint.x, kDefaultFrameSize.height - viewPoint.y};
    return view_->viewToScene(viewPoint);
}

void Director::setFrameInterval(float seconds) { scheduler_.setFrameInterval(seconds); }

float Director::frameInterval() const { return scheduler_.frameInterval(); }

double Director::time() const { return static_cast<double>(frameCount()) * scheduler_.frameInterval(); }

void Director::runFirstScene(Ptr<Scene> scene) {
    if (!scene) {
        warn("runFirstScene: no scene");
        return;
    }
    if (running_ || outgoing_) {
        // A scene already runs: change at the next frame, when no handler of
        // the old one is on the stack.
        replaceScene(std::move(scene), 0);
        return;
    }
    if (pending_) discard(*pending_);
    pending_.reset();
    running_ = std::move(scene);
    running_->setRunning(true);
}

// The last request wins. A waiting scene that is replaced never ran, so it is discarded, unless it
// is the same scene asked for again.
void Director::replaceScene(Ptr<Scene> scene, float fadeSeconds) {
    if (!scene) {
        warn("replaceScene: no scene");
        return;
    }
    if (pending_ && pending_ != scene) discard(*pending_);
    pending_.reset();
    // Asking for the running scene thus cancels a waiting change.
    if (scene == running_) return;  // the last request asks for no change
    pending_ = std::move(scene);
    pendingFade_ = fadeSeconds;
}

// A touch that began while the loop was stopped is ignored to its end: its id is remembered, later
// moves are skipped, and Ended clears the id without being queued. A new Began with that id clears
// it too, but is queued.
void Director::queueTouch(TouchPhase phase, int id, Vec2 viewPoint) {
    const auto dropped = std::find(droppedTouches_.begin(), droppedTouches_.end(), id);
    if (!frameLoopRunning_) {
        if (phase == TouchPhase::Began && dropped == droppedTouches_.end()) droppedTouches_.push_back(id);
        if (phase == TouchPhase::Ended && dropped != droppedTouches_.end()) droppedTouches_.erase(dropped);
        return;
    }
    if (dropped != droppedTouches_.end()) {
        // The rest of a touch whose touch-down came while the loop was stopped.
        if (phase == TouchPhase::Moved) return;
        droppedTouches_.erase(dropped);
        if (phase == TouchPhase::Ended) return;
    }
    queued_.push_back({phase, id, viewPoint});
}

bool Director::runFrame() {
    if (!frameLoopRunning_) return false;
    scheduler_.beginFrame();
    deliverTouches();
    startPendingChange();
    actions_.step(scheduler_.frameInterval());
    scheduler_.runFrame();
    float share = 1;
    if (outgoing_) {
        ++fadeElapsed_;
        // A fade of 4 frames draws shares of 0.25, 0.5 and 0.75; on the fourth frame the old scene
        // is stopped and the new one is drawn alone with share 1.
        if (fadeElapsed_ >= fadeFrames_) {
            finishFade();
        } else {
            share = static_cast<float>(fadeElapsed_) / static_cast<float>(fadeFrames_);
        }
    }
    if (renderer_ && running_) renderer_->draw(*running_, outgoing_.get(), share);
    return true;
}

void Director::deliverTouches() {
    // Touches queued by handlers wait for the next frame; both buffers keep
    // their capacity.
    delivering_.swap(queued_);
    // Holds the scene for the whole loop, whatever the handlers do to running_.
    const Ptr<Scene> scene = running_;
    for (const QueuedTouch& queued : delivering_) {
        // During a fade no touch is delivered at all.
        if (!scene || outgoing_) continue;
        touches_.dispatch(*scene, queued.phase, Touch(queued.id, queued.point));
    }
    delivering_.clear();
}

void Director::startPendingChange() {
    if (!pending_) return;
    // Emptied before any scene is started or stopped, so a change requested by that code is kept
    // for the next frame.
    Ptr<Scene> next = std::move(pending_);
    // A fade still under way is cut short, as there is room for only one outgoing scene.
    if (outgoing_) finishFade();
    if (running_ && pendingFade_ > 0) {
        outgoing_ = std::move(running_);
        fadeFrames_ = scheduler_.framesFor(pendingFade_);
        fadeElapsed_ = 0;
    } else if (running_) {
        const Ptr<Scene> old = std::move(running_);
        old->setRunning(false);
    }
    running_ = std::move(next);
    running_->setRunning(true);
}

void Director::finishFade() {
    // The fade state is cleared first, so code run by the old scene's exit already finds no fade.
    const Ptr<Scene> old = std::move(outgoing_);
    fadeFrames_ = 0;
    fadeElapsed_ = 0;
    if (old) old->setRunning(false);
}

// For a scene that was never started: marks the whole tree as exited and drops the callbacks,
// actions and touches its nodes registered while being built.
void Director::discard(Node& node) {
    node.exited_ = true;
    detail::forgetNode(node);
    for (const Ptr<Node>& child : node.children_) discard(*child);
}

// Scenes go first, as their exit may still use the scheduler, the actions and the touches;
// clearing those afterwards also removes whatever the exit added.
void Director::reset() {
    if (pending_) discard(*pending_);
    pending_.reset();
    finishFade();
    if (const Ptr<Scene> old = std::move(running_)) old->setRunning(false);
    scheduler_.clear();
    scheduler_.setFrameInterval(kFrameInterval);
    actions_.clear();
    touches_.clear();
    queued_.clear();
    delivering_.clear();
    droppedTouches_.clear();
    renderer_ = nullptr;
    view_.reset();
    frameLoopRunning_ = true;
    showStats_ = false;
    pendingFade_ = 0;
}

}  // namespace engine
