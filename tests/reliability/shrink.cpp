/*
 * Cuts a failing list down by trial: a change is made, the caller's predicate replays the list,
 * and the change is undone or dropped if the failure goes away. Chunks go before waits are
 * shortened, so fewer waits are left to try. One Trials object counts the replays and the time for
 * both steps.
 */
#include "shrink.h"

#include <algorithm>
#include <chrono>

namespace reliability {
namespace {

// Holds references to the predicate and the budget, so both must outlive it; the clock starts when
// it is built.
class Trials {
public:
    Trials(const std::function<bool(const std::vector<Event>&)>& stillFails, const ShrinkBudget& budget)
        : stillFails_(stillFails), budget_(budget), start_(std::chrono::steady_clock::now()) {}

    // Looked at between replays, so one that has begun runs to its end and may pass maxSeconds.
    bool left() const {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        return replays_ < budget_.maxReplays && spent.count() < budget_.maxSeconds;
    }
    bool fails(const std::vector<Event>& events) {
        ++replays_;
        return stillFails_(events);
    }
    int replays() const { return replays_; }

private:
    const std::function<bool(const std::vector<Event>&)>& stillFails_;
    const ShrinkBudget& budget_;
    std::chrono::steady_clock::time_point start_;
    int replays_ = 0;
};

// Waits side by side are one wait: the same run with fewer events.
void joinWaits(std::vector<Event>& events) {
    std::vector<Event> joined;
    for (Event& event : events) {
        if (event.command == ScriptCommand::Wait && !joined.empty() && joined.back().command == ScriptCommand::Wait) {
            // Adds the frames up, so waits of 30 and 12 become one of 42 and later events keep
            // their time.
            joined.back().frames += event.frames;
        } else {
            joined.push_back(std::move(event));
        }
    }
    events = std::move(joined);
}

// Chunks of half the list, then of a quarter, and so on down to single
// events, each pass taking out every chunk it can.
void removeChunks(std::vector<Event>& events, Trials& trials) {
    // Ten events give chunks of 5, 2 and 1.
    for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1); chunk >= 1 && trials.left(); chunk /= 2) {
        for (std::size_t start = 0; start < events.size() && trials.left();) {
            std::vector<Event> candidate(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(start + chunk, events.size());
            candidate.insert(candidate.end(), events.begin() + static_cast<std::ptrdiff_t>(end), events.end());
            if (trials.fails(candidate)) {
                // start stays put, because the events after the chunk have moved up into its
                // place.
                events = std::move(candidate);
            } else {
                start = end;
            }
        }
        joinWaits(events);
        if (chunk == 1) break;
    }
}

void shortenWaits(std::vector<Event>& events, Trials& trials) {
    for (Event& event : events) {
        // Halves until the failure is lost, then puts back the last length that failed: if 20
        // frames are needed, 60 goes to 30, 15 passes, and 30 stays.
        while (event.command == ScriptCommand::Wait && event.frames > 1 && trials.left()) {
            const std::uint64_t frames = event.frames;
            event.frames = frames / 2;
            if (trials.fails(events)) continue;
            event.frames = frames;
            break;
        }
    }
}

}  // namespace

ShrinkResult shrink(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& stillFails,
                    const ShrinkBudget& budget) {
    Trials trials(stillFails, budget);
    joinWaits(events);
    removeChunks(events, trials);
    shortenWaits(events, trials);
    return {std::move(events), trials.replays(), !trials.left()};
}

}  // namespace reliability
