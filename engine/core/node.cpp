/*
 * Keeps the tree of nodes and passes the running state down it. Adding a child to a running
 * parent, or removing a running child, goes through setRunning, which calls the enter and exit
 * hooks for the whole subtree. Point conversion climbs the parent chain, one transform per level.
 * Actions and timers are not stored here but forwarded to the director's managers, with the exited
 * flag deciding whether new ones are accepted.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/log.h"
#include "engine/core/node_internal.h"

namespace engine {
namespace {

// Order of every addChild, so z ties draw in the order added.
std::uint64_t nextArrival = 0;

// A node counts as its own ancestor here, so one test in addChild refuses both self-adding and
// cycles. A cycle would make the walks up the parent chain endless.
bool isAncestorOf(const Node& node, const Node& other) {
    for (const Node* p = &other; p; p = p->parent()) {
        if (p == &node) return true;
    }
    return false;
}

// With position 100, scale 2 and anchor offset 20, local 30 gives 100 + 2 * (30 - 20) = 120;
// toLocal turns 120 back into 30.
float toParent(float local, float position, float scale, float anchorOffset) {
    return position + scale * (local - anchorOffset);
}

float toLocal(float outer, float position, float scale, float anchorOffset) {
    // At scale 0 every local point lands on the position, so there is no inverse; the anchor is
    // returned instead of dividing by zero.
    if (scale == 0) return anchorOffset;
    return (outer - position) / scale + anchorOffset;
}

}  // namespace

Node::Node() = default;

// Needed besides the call in setRunning: a node that was never running can have actions or timers
// too, and no exit happens for it.
Node::~Node() { detail::forgetNode(*this); }

Ptr<Node> Node::create() { return std::make_shared<Node>(); }

void Node::addChild(Ptr<Node> child, int z) {
    if (!child || isAncestorOf(*child, *this)) {
        warn("addChild: a node cannot be added to itself, its subtree or as null");
        return;
    }
    // The by-value shared pointer keeps the child alive while its old parent lets go. If it was
    // running, it gets its onExit before it joins the new parent.
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = ++nextArrival;
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes after the linking, so onEnter can already use parent() and scene().
    if (running_) child->setRunning(true);
}

void Node::removeChild(Node& child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&child](const Ptr<Node>& c) { return c.get() == &child; });
    if (found == children_.end()) return;
    // Keeps the child alive until it has left the scene and let go of us.
    const Ptr<Node> keep = *found;
    children_.erase(found);
    // Cleared before setRunning, so the child's onExit already sees no parent. Erasing keeps the
    // order of the rest, so no new sort is needed.
    child.parent_ = nullptr;
    if (child.running_) child.setRunning(false);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

const std::vector<Ptr<Node>>& Node::children() const {
    // Sorting waits until the order is asked for, so many additions or z changes cost one sort.
    // The reference is to the live list: adding or removing children while iterating over it
    // invalidates the iterators.
    if (childrenDirty_) sortChildren();
    return children_;
}

void Node::sortChildren() const {
    // (z, arrival) is unique per child, so this is the stable order.
    std::sort(children_.begin(), children_.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// Null when the topmost node is not a Scene, as for a layer still being built.
Scene* Node::scene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    // arrival_ is left alone, so a node moved to another z and back regains its old place among
    // ties.
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

// For size 40 x 20 at (100, 50), anchor 0.5 and scale (-2, 1), width is -80 and the origin x 140;
// the flip below gives x 60 and width 80, the same span from 60 to 140.
Rect Node::boundingBox() const {
    const Size size = contentSize();
    float width = size.width * scaleX_;
    float height = size.height * scaleY_;
    Vec2 origin{position_.x - anchor_.x * width, position_.y - anchor_.y * height};
    // A negative scale mirrors the box; keep its size positive.
    if (width < 0) {
        origin.x += width;
        width = -width;
    }
    if (height < 0) {
        origin.y += height;
        height = -height;
    }
    return {origin, {width, height}};
}

Vec2 Node::sceneToNode(Vec2 scenePoint) const {
    // The outermost transform must be undone first, so the parent converts before this node does.
    // Rotation is left out here and in nodeToScene.
    const Vec2 outer = parent_ ? parent_->sceneToNode(scenePoint) : scenePoint;
    const Size size = contentSize();
    return {toLocal(outer.x, position_.x, scaleX_, anchor_.x * size.width),
            toLocal(outer.y, position_.y, scaleY_, anchor_.y * size.height)};
}

Vec2 Node::nodeToScene(Vec2 nodePoint) const {
    const Size size = contentSize();
    const Vec2 outer{toParent(nodePoint.x, position_.x, scaleX_, anchor_.x * size.width),
                     toParent(nodePoint.y, position_.y, scaleY_, anchor_.y * size.height)};
    return parent_ ? parent_->nodeToScene(outer) : outer;
}

// --- actions ---------------------------------------------------------------

void Node::runAction(Ptr<Action> action) {
    // Tests exited_ rather than running_, because a layer under construction is not running yet
    // but may already ask for actions. The timer methods follow the same rule.
    if (!action || exited_) return;
    Director::get().actionManager().add(*this, std::move(action));
}

void Node::stopAllActions() { Director::get().actionManager().removeAll(*this); }

std::size_t Node::runningActionCount() const { return Director::get().actionManager().countFor(*this); }

// --- timers ----------------------------------------------------------------

void Node::scheduleUpdate() {
    if (!exited_) Director::get().scheduler().scheduleUpdate(*this);
}

void Node::unscheduleUpdate() { Director::get().scheduler().unscheduleUpdate(*this); }

void Node::update(float) {}

void Node::scheduleOnceKey(const TimerKey& key, float delay) {
    if (!exited_) Director::get().scheduler().scheduleOnce(*this, key, delay);
}

void Node::scheduleKey(const TimerKey& key, float interval) {
    if (!exited_) Director::get().scheduler().schedule(*this, key, interval);
}

void Node::unscheduleKey(const TimerKey& key) { Director::get().scheduler().unschedule(*this, key); }

bool Node::isScheduledKey(const TimerKey& key) const { return Director::get().scheduler().isScheduled(*this, key); }

// --- touch -----------------------------------------------------------------

void Node::setTouchListener(const TouchListener& listener) { touch_ = std::make_unique<TouchSlot>(TouchSlot{listener}); }

bool Node::hasTouchListener() const { return touch_ != nullptr; }

void Node::pauseTouchListeners() { touchPaused_ = true; }

void Node::resumeTouchListeners() { touchPaused_ = false; }

// --- entering and leaving the scene ---------------------------------------

void Node::onEnter() {}

void Node::onExit() {}

void Node::setRunning(bool running) {
    if (running == running_) return;
    // Set before the hooks: a child added in onEnter is then started by addChild, and the loop
    // below finds it already running and returns at once.
    running_ = running;
    if (running) {
        exited_ = false;
        onEnter();
    } else {
        // Set before onExit, so actions and timers asked for in that hook are dropped.
        exited_ = true;
        onExit();
    }
    // By index: onEnter and onExit may add or remove children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The copy keeps the child alive if its own hook removes it from the list.
        const Ptr<Node> child = children_[i];
        child->setRunning(running);
    }
    if (!running) detail::forgetNode(*this);
}

}  // namespace engine
