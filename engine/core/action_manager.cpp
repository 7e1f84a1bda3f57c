/*
 * Keeps the running actions in start order and steps them once per call. While step() walks
 * entries_, the list must not change size: new actions go to added_, removed ones are only marked
 * dead, and node removals wait in removals_. All three are settled after the walk, in that order
 * of need.
 */
#include "engine/core/action_manager.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

void ActionManager::add(Node& target, ActionPtr action) {
    if (!action) return;
    action->start(target);
    // Started while stepping: waits for the next frame, and entries_ stays
    // untouched while it is walked.
    (stepping_ ? added_ : entries_).push_back({&target, std::move(action), true});
}

// Entries in added_ can be erased at any time, since step() does not walk that list; those in
// entries_ are marked during a step and dropped at its end.
void ActionManager::removeAll(Node& target) {
    std::erase_if(added_, [&target](const Entry& e) { return e.target == &target; });
    if (stepping_) {
        for (Entry& entry : entries_) {
            if (entry.target == &target) entry.live = false;
        }
    } else {
        std::erase_if(entries_, [&target](const Entry& e) { return e.target == &target; });
    }
}

std::size_t ActionManager::countFor(const Node& target) const {
    const auto live = [&target](const Entry& e) { return e.live && e.target == &target; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                                    std::count_if(added_.begin(), added_.end(), live));
}

std::size_t ActionManager::count() const {
    const auto live = [](const Entry& e) { return e.live; };
    // added_ needs no live check: removal erases its entries outright.
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live) + added_.size());
}

void ActionManager::step(float dt) {
    stepping_ = true;
    for (Entry& entry : entries_) {
        // An action whose node is not running keeps its entry and its progress, and goes on from
        // there later.
        if (!entry.live || !entry.target->isRunning()) continue;
        entry.action->step(dt);
        if (entry.action->isDone()) entry.live = false;
    }
    stepping_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    for (Entry& entry : added_) entries_.push_back(std::move(entry));
    added_.clear();
    // Removing a node makes it leave the scene, which edits entries_: only
    // now that no action runs.
    for (const Ptr<Node>& node : removals_) node->removeFromParent();
    removals_.clear();
}

void ActionManager::removeFromParentAfterStep(Node& node) {
    if (!stepping_) {
        node.removeFromParent();
        return;
    }
    // The shared pointer keeps the node alive until the step is over. A node that no shared
    // pointer owns gives null and is not queued.
    if (Ptr<Node> kept = node.weak_from_this().lock()) removals_.push_back(std::move(kept));
}

void ActionManager::clear() {
    entries_.clear();
    added_.clear();
    removals_.clear();
}

}  // namespace engine
