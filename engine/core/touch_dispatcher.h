#pragma once
// Delivers touches to node listeners, topmost node first (reverse drawing
// order). A touch-down goes to each unpaused listener until a swallowing one
// claims it; the touch's moves and end go to the listeners that claimed it and
// are not paused at that moment.

#include <vector>

#include "engine/core/touch.h"

namespace engine {

class Node;
class Scene;

class TouchDispatcher {
public:
    void dispatch(Scene& scene, TouchPhase phase, const Touch& touch);
    // Forgets claims of listeners on this node (it left the scene).
    void forget(const Node& node);
    void clear();

private:
    void collect(Node& node, std::vector<Node*>& out) const;
    struct Claim {
        int touchId;
        Node* node;
    };
    std::vector<Claim> claims_;
    std::vector<Node*> order_;
};

}  // namespace engine
