#pragma once
// Delta debugging: the shortest list of events found that still fails.

#include <functional>
#include <vector>

#include "events.h"

namespace reliability {

struct ShrinkBudget {
    int maxReplays = 400;
    double maxSeconds = 300;
};

struct ShrinkResult {
    std::vector<Event> events;
    int replays = 0;
    bool outOfBudget = false;  // the list may shrink further
};

// Joins waits side by side, takes out chunks of events (halves, quarters,
// down to single events), then shortens the waits that are left; keeps each
// change after which `stillFails` holds.
ShrinkResult shrink(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& stillFails,
                    const ShrinkBudget& budget = {});

}  // namespace reliability
