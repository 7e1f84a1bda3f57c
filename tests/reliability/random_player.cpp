/*
 * Plays a plan in a child process and, when the run fails, hands the events up to the break to
 * shrink, which judges each shorter list by a replay in a child of its own. The seed stays the
 * same through all these replays, so the game's draws do too. The shortest list is then played
 * once more for its figures and standard error, which go into the report's text. Lists of seeds
 * are parsed here as well.
 */
#include "random_player.h"

#include <charconv>

#include "child_play.h"
#include "engine/core/format.h"

namespace reliability {
namespace {

using engine::format;

// Keeps to one line: a detail that spans several is left out and the check's name stands alone.
std::string described(const Failure& failure) {
    if (failure.detail.empty()) return failure.check;
    // A sanitizer's report or a stack is shown whole at the end.
    if (failure.detail.find('\n') != std::string::npos) return failure.check;
    return failure.check + " (" + failure.detail + ")";
}

// A sanitizer's report from its first line (the fault, then the stacks),
// else the end of what was written; a few thousand characters at most.
std::string excerpt(const std::string& errors) {
    constexpr std::size_t kShown = 8000;
    // Without a marker the last 8000 characters are kept: of 20000, those from 12000 on. A marker
    // moves the start to the head of its own line, and the limit then counts forward from there.
    std::size_t from = errors.size() > kShown ? errors.size() - kShown : 0;
    for (const char* start : {"==ERROR: ", ": runtime error:"}) {
        if (const std::size_t at = errors.find(start); at != std::string::npos) {
            const std::size_t line = errors.rfind('\n', at);
            from = line == std::string::npos ? 0 : line + 1;
            break;
        }
    }
    return errors.substr(from, kShown);
}

// A whole-run failure: no shorter list can show it.
bool shrinkable(const Failure& failure) { return failure.check != "a level was never visited"; }

// Needs run.failure to be set. For a failure that is not shrinkable, shrunk and shortest are still
// empty, and the early return comes before they are read.
std::string report(const PlayPlan& plan, const PlayOutcome& run, const ShrinkResult& shrunk,
                   const PlayOutcome& shortest, const std::string& errors) {
    const Failure& failure = *run.failure;
    std::string text = format("random player, seed %llu: %s\n", static_cast<unsigned long long>(plan.seed),
                              described(failure).c_str());
    // failedAt counts from 0, so a failedAt of 41 is told as event 42.
    text += format("it broke at event %zu of the run, after %llu player events and %.1f s of play\n",
                   run.failedAt + 1, static_cast<unsigned long long>(run.figures.events),
                   static_cast<double>(run.figures.frames) / 60.0);
    if (!shrinkable(failure)) return text + figuresLine(plan.seed, run.figures) + '\n';
    text += format("the shortest events found that fail the same way: %zu of the first %zu (%d replays%s)\n",
                   shrunk.events.size(), run.failedAt + 1, shrunk.replays,
                   shrunk.outOfBudget ? ", stopped by the budget" : "");
    if (shortest.failure) text += "  " + described(*shortest.failure) + '\n';
    text += "as a script (game --headless --script FILE; the draw lines give the game the same random numbers):\n";
    // Gives as many of the seed's draws as the shortest run took, not the first run's count, since
    // fewer events may draw fewer numbers.
    text += "----\n" + drawLines(seedDraws(plan.seed, shortest.figures.draws)) + scriptText(shrunk.events) + "----\n";
    if (!errors.empty()) text += "its standard error:\n" + excerpt(errors);
    return text;
}

}  // namespace

SeedReport playSeed(const PlayPlan& plan, const ShrinkBudget& budget) {
    SeedReport result;
    result.outcome = playInChild(plan);
    if (!result.outcome.failure) {
        result.text = figuresLine(plan.seed, result.outcome.figures);
        return result;
    }
    const std::string check = result.outcome.failure->check;
    PlayPlan replay = plan;
    // A shortened list need not reach every level; with this left on, it could fail for that
    // instead of for the check being chased.
    replay.mustVisitEveryLevel = false;
    ShrinkResult shrunk;
    PlayOutcome shortest;
    std::string errors;
    if (shrinkable(*result.outcome.failure)) {
        const auto& events = result.outcome.events;
        // The event that broke the run must stay in, hence the + 1; the cap holds when failedAt
        // lies at the end of the list.
        const std::size_t played = std::min(result.outcome.failedAt + 1, events.size());
        shrunk = shrink({events.begin(), events.begin() + static_cast<std::ptrdiff_t>(played)},
                        [&](const std::vector<Event>& candidate) {
                            replay.replay = candidate;
                            const PlayOutcome outcome = playInChild(replay);
                            // Compares the check's name and not its detail, which may differ
                            // between lists. A candidate that breaks another check counts as
                            // passing, so shrinking cannot drift to a different failure.
                            return outcome.failure && outcome.failure->check == check;
                        },
                        budget);
        replay.replay = shrunk.events;
        shortest = playInChild(replay, &errors);
        result.shortest = shrunk.events;
    }
    result.text = report(plan, result.outcome, shrunk, shortest, errors);
    return result;
}

std::string figuresLine(std::uint64_t seed, const PlayFigures& f) {
    std::string visits;
    for (int level = 1; level <= 8; ++level) {
        // Indexed by the level's own number, so visits needs nine entries and entry 0 is not
        // shown.
        visits += format("%s%d:%d", level == 1 ? "" : " ", level, f.visits[static_cast<std::size_t>(level)]);
    }
    return format("seed %llu: %llu events, %llu frames (%.1f s of play), visits %s, %d clocks run out, %llu draws",
                  static_cast<unsigned long long>(seed), static_cast<unsigned long long>(f.events),
                  static_cast<unsigned long long>(f.frames), static_cast<double>(f.frames) / 60.0, visits.c_str(),
                  f.timeUps, static_cast<unsigned long long>(f.draws));
}

bool readSeeds(const std::string& text, std::vector<std::uint64_t>& seeds) {
    const auto number = [](std::string_view word, std::uint64_t& out) {
        const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), out);
        // The whole word must be used up: "2 3" stops at the space and is refused, as are an empty
        // word and a number too big for 64 bits.
        return error == std::errc() && rest == word.data() + word.size();
    };
    const auto range = [&](std::string_view item) {
        const std::size_t dash = item.find('-');
        std::uint64_t first = 0;
        // With no dash, substr takes the whole item and last stays equal to first. "-4" has its
        // dash at 0, which leaves an empty first number, so it fails.
        if (!number(item.substr(0, dash), first)) return false;
        std::uint64_t last = first;
        if (dash != std::string_view::npos && (!number(item.substr(dash + 1), last) || last < first)) return false;
        for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
        return true;
    };
    seeds.clear();
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (!range(rest.substr(0, comma))) {
            // Drops the seeds read before the bad item, so a caller never gets half a list.
            seeds.clear();
            return false;
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return !seeds.empty();
}

}  // namespace reliability
