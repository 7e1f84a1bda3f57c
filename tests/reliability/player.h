#pragma once
// One run of the random player, in this process: the real game on the
// headless driver with its store in a file, events chosen from a seed (or
// replayed from a list), and the checks after every frame.
//
// A run is the same each time for the same events: rand is put back to its
// never-seeded start, and the game's arc4random draws come from the seed.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "events.h"
#include "invariants.h"

namespace reliability {

struct PlayPlan {
    std::uint64_t seed = 1;
    // A chosen run goes on until it has both, and has visited every level.
    std::uint64_t minEvents = 20000;
    double minSeconds = 600;
    // ... or until this much play, when a level never visited fails it.
    double maxSeconds = 1800;
    bool mustVisitEveryLevel = true;
    // These events instead of chosen ones; the seed still gives the draws.
    std::optional<std::vector<Event>> replay;
    ExtraCheck extraCheck;
};

struct PlayFigures {
    std::uint64_t events = 0;  // touches and trips to the background and back
    std::uint64_t frames = 0;  // of 1/60 s
    std::vector<int> visits = std::vector<int>(9, 0);  // of each level, 1 to 8
    int timeUps = 0;           // levels played until their clock ran out
    std::uint64_t draws = 0;   // arc4random results the game took
    std::uint64_t digest = 0;  // of the state after every frame
};

struct PlayOutcome {
    std::optional<Failure> failure;
    std::size_t failedAt = 0;  // the event during which it broke
    std::vector<Event> events;
    PlayFigures figures;
};

// `played` hears of each event just before it runs.
PlayOutcome play(const PlayPlan& plan, const std::function<void(const Event&)>& played = {});

// The first `count` arc4random results a run of this seed gives the game.
std::vector<std::uint32_t> seedDraws(std::uint64_t seed, std::uint64_t count);

}  // namespace reliability
