#include "shrink.h"

#include <algorithm>
#include <chrono>

namespace reliability {
namespace {

class Trials {
public:
    Trials(const std::function<bool(const std::vector<Event>&)>& stillFails, const ShrinkBudget& budget)
        : stillFails_(stillFails), budget_(budget), start_(std::chrono::steady_clock::now()) {}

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

void removeChunks(std::vector<Event>& events, Trials& trials) {
    std::size_t parts = 2;
    while (events.size() >= 2 && trials.left()) {
        const std::size_t chunk = (events.size() + parts - 1) / parts;
        bool removed = false;
        for (std::size_t start = 0; start < events.size() && trials.left(); start += chunk) {
            std::vector<Event> candidate(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(), events.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())),
                             events.end());
            if (trials.fails(candidate)) {
                events = std::move(candidate);
                parts = std::max<std::size_t>(parts - 1, 2);
                removed = true;
                break;
            }
        }
        if (removed) continue;
        if (parts >= events.size()) break;
        parts = std::min(parts * 2, events.size());
    }
}

void shortenWaits(std::vector<Event>& events, Trials& trials) {
    for (Event& event : events) {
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
    removeChunks(events, trials);
    shortenWaits(events, trials);
    return {std::move(events), trials.replays(), !trials.left()};
}

}  // namespace reliability
