#pragma once
// The scene graph's node: transform, drawing order, children, actions, timers
// and touch listeners.
//
// Ownership: a parent owns its children through shared pointers; a child only
// points back at its parent. Fields of a layer may keep a node after it has
// left the scene; such a node is inert: actions and timers asked of it are
// dropped, so nothing ever acts on it again (until it is added to a running
// scene anew). A node not yet in a scene (a layer being built) keeps what it
// is asked for, and it starts when the node enters.

#include <string>
#include <vector>

#include "engine/core/timer_key.h"
#include "engine/core/types.h"

namespace engine {

class Action;
class Scene;
struct TouchListener;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Ptr<Node> create();

    // --- tree -------------------------------------------------------------
    // z orders ties by the order added. Adding to a running parent makes the
    // child (and its subtree) running; a child that has a parent leaves it
    // first. Null, the node itself or one of its ancestors is refused.
    void addChild(Ptr<Node> child, int z = 0);
    void removeChild(Node& child);
    void removeFromParent();
    Node* parent() const { return parent_; }
    // In drawing order: z, then the order added.
    const std::vector<Ptr<Node>>& children() const;
    // True while the node belongs to a scene that the director runs (also the
    // outgoing scene of a fade).
    bool isRunning() const { return running_; }
    Scene* scene() const;

    // --- transform --------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    // Fractions of the content size; (0.5, 0.5) by default.
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    void setZOrder(int z);
    int zOrder() const { return z_; }
    void setOpacity(int opacity);  // clamped to 0-255
    int opacity() const { return opacity_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    // Unscaled size: a sprite's picture, a label's text; zero for plain nodes.
    virtual Size contentSize() const { return {}; }

    // The box in the parent's coordinates. It follows position, scale and
    // anchor (rotation is not applied), ignores opacity and visibility, and a
    // scale of 0 leaves a box of one point at the anchor.
    Rect boundingBox() const;

    // Point conversion between the scene and this node's own space.
    Vec2 sceneToNode(Vec2 scenePoint) const;
    Vec2 nodeToScene(Vec2 nodePoint) const;

    // Name for dumps and debugging: the field that holds the node.
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    // --- actions ----------------------------------------------------------
    // Starts at once (start values taken now). Its first step comes in the
    // next action phase: this frame's when asked from a touch handler, the
    // next frame's when asked while actions or timers run.
    void runAction(Ptr<Action> action);
    void stopAllActions();
    std::size_t runningActionCount() const;

    // --- timers (member functions of this node's class) -------------------
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleOnceKey(TimerKey::of(fn), delay);
    }
    template <class T>
    void schedule(void (T::*fn)(float), float interval) {
        scheduleKey(TimerKey::of(fn), interval);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unscheduleKey(TimerKey::of(fn));
    }
    template <class T>
    bool isScheduled(void (T::*fn)(float)) const {
        return isScheduledKey(TimerKey::of(fn));
    }
    // update(dt) then runs every frame until unscheduleUpdate.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    void scheduleOnceKey(const TimerKey& key, float delay);
    void scheduleKey(const TimerKey& key, float interval);
    void unscheduleKey(const TimerKey& key);
    bool isScheduledKey(const TimerKey& key) const;

    // --- touch --------------------------------------------------------------
    // One single-touch listener per node, served topmost node first.
    void setTouchListener(const TouchListener& listener);
    bool hasTouchListener() const;
    // Affects later events only, and never the children's listeners.
    void pauseTouchListeners();
    void resumeTouchListeners();
    bool touchListenersPaused() const { return touchPaused_; }

protected:
    // Called when the node joins or leaves a running scene.
    virtual void onEnter();
    virtual void onExit();

private:
    friend class Director;
    friend class TouchDispatcher;
    void setRunning(bool running);
    void sortChildren() const;

    Node* parent_ = nullptr;
    mutable std::vector<Ptr<Node>> children_;
    mutable bool childrenDirty_ = false;
    Vec2 position_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchor_{0.5f, 0.5f};
    int z_ = 0;
    std::uint64_t arrival_ = 0;  // order added, for z ties
    int opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool exited_ = false;  // left a running scene: inert until it runs again
    bool touchPaused_ = false;
    std::string name_;
    struct TouchSlot;
    std::unique_ptr<TouchSlot> touch_;
};

}  // namespace engine
