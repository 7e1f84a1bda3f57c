#pragma once
// Running actions of every node, stepped once per frame in the order started.

#include <cstdint>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/types.h"

namespace engine {

class Node;

class ActionManager {
public:
    // Starts the action on the node (its start values now); it is stepped
    // from the next action phase on, while the node runs.
    void add(Node& target, ActionPtr action);
    void removeAll(Node& target);
    std::size_t countFor(const Node& target) const;
    std::size_t count() const;
    // Steps actions of running nodes by dt; finished ones are dropped.
    void step(float dt);
    // Removes the node from its parent once the current step is over (at
    // once when no step runs), so no action loses its node mid-step.
    void removeFromParentAfterStep(Node& node);
    void clear();

private:
    struct Entry {
        Node* target = nullptr;
        ActionPtr action;
        bool live = true;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // started while stepping: stepped from the next frame
    std::vector<Ptr<Node>> removals_;
    bool stepping_ = false;
};

}  // namespace engine
