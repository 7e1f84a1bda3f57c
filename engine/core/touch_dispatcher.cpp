#include "engine/core/touch_dispatcher.h"

#include <algorithm>

#include "engine/core/layer.h"
#include "engine/core/node_internal.h"

namespace engine {
namespace {

bool listens(const Node& node) { return node.isRunning() && !node.touchListenersPaused(); }

}  // namespace

void TouchDispatcher::collect(Node& node, std::vector<Node*>& out) const {
    // Reverse drawing order: the children drawn last (on top) come first,
    // and a parent, drawn before its children, after them.
    const std::vector<Ptr<Node>>& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) collect(**child, out);
    if (node.hasTouchListener()) out.push_back(&node);
}

void TouchDispatcher::dispatch(Scene& scene, TouchPhase phase, const Touch& touch) {
    const int id = touch.id();
    order_.clear();
    if (phase == TouchPhase::Began) {
        // A new touch-down under an id still held starts that touch afresh.
        std::erase_if(claims_, [id](const Claim& c) { return c.touchId == id; });
        collect(scene, order_);
        // Handlers may remove nodes: forget() then blanks their slots here.
        for (std::size_t i = 0; i < order_.size(); ++i) {
            Node* node = order_[i];
            if (!node || !listens(*node)) continue;
            // Kept alive in case its handler lets go of it.
            const Ptr<Node> keep = node->weak_from_this().lock();
            const TouchListener& listener = node->touch_->listener;
            if (!listener.onBegan || !listener.onBegan(touch)) continue;
            // The handler may have removed the node; then it claims nothing.
            if (!order_[i]) continue;
            claims_.push_back({id, node});
            if (node->touch_->listener.swallows) break;
        }
        order_.clear();
        return;
    }
    for (const Claim& claim : claims_) {
        if (claim.touchId == id) order_.push_back(claim.node);
    }
    if (phase == TouchPhase::Ended) std::erase_if(claims_, [id](const Claim& c) { return c.touchId == id; });
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Node* node = order_[i];
        if (!node || !listens(*node) || !node->touch_) continue;
        const Ptr<Node> keep = node->weak_from_this().lock();
        const TouchListener& listener = node->touch_->listener;
        const auto& handler = phase == TouchPhase::Moved ? listener.onMoved : listener.onEnded;
        if (handler) handler(touch);
    }
    order_.clear();
}

void TouchDispatcher::forget(const Node& node) {
    std::erase_if(claims_, [&node](const Claim& c) { return c.node == &node; });
    std::replace(order_.begin(), order_.end(), const_cast<Node*>(&node), static_cast<Node*>(nullptr));
}

void TouchDispatcher::clear() {
    claims_.clear();
    order_.clear();
}

}  // namespace engine
