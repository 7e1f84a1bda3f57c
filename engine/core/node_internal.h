#pragma once
// Engine-internal pieces shared by nodes and the services that track them.

#include "engine/core/node.h"
#include "engine/core/touch.h"

namespace engine {

struct Node::TouchSlot {
    TouchListener listener;
};

namespace detail {

// Drops every timer, action and touch claim of the node (it left the scene
// or is being destroyed). Safe after the director itself is gone.
void forgetNode(Node& node);

}  // namespace detail
}  // namespace engine
