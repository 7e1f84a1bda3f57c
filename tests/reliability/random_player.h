#pragma once
// The seeded random player: a run of a seed in a child process and, when it
// fails, the shortest list of its events that fails the same way, with a
// report that names the seed and gives that list as a driver script.

#include <cstdint>
#include <string>
#include <vector>

#include "player.h"
#include "shrink.h"

namespace reliability {

struct SeedReport {
    PlayOutcome outcome;
    std::vector<Event> shortest;  // empty when the run passed
    std::string text;             // the failure report, or the run's figures
};

SeedReport playSeed(const PlayPlan& plan, const ShrinkBudget& budget = {});

// One line of figures for a run.
std::string figuresLine(std::uint64_t seed, const PlayFigures& figures);

// Seeds from a list such as "1-20" or "3,8,21" or "1-5,40"; empty and false
// when it does not read.
bool readSeeds(const std::string& text, std::vector<std::uint64_t>& seeds);

}  // namespace reliability
