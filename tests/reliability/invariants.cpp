/*
 * Compares the game with what the previous check saw and returns the first rule that broke. One
 * call drops the visits whose layer is gone, holds the running and the outgoing layer to the level
 * rules, then looks at the globals and at the store. Each of these parts remembers its new values
 * only after they held. One object has to follow one run from its start, because the first flags
 * and the first store it sees become its baseline.
 */
#include "invariants.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/driver/driver.h"

namespace reliability {
namespace {

using engine::format;

bool isUnlockKey(const std::string& key) {
    // The loop starts at 2, so a key for level 1 does not count as an unlock.
    for (int level = 2; level <= 8; ++level) {
        if (key == format("LEVEL_UNLOCK_%d_KEY", level)) return true;
    }
    return false;
}

}  // namespace

std::optional<Failure> Invariants::check(const engine::driver::Driver& driver) {
    const double time = driver.time();
    // Without this the list would keep an entry for each layer ever checked.
    open_.erase(std::remove_if(open_.begin(), open_.end(), [](const Visit& v) { return v.layer.expired(); }),
                open_.end());
    for (const engine::Layer* layer : {runningLayer(), outgoingLayer()}) {
        if (!layer) continue;
        const LayerState state = readLayer(*layer);
        const bool running = layer == runningLayer();
        if (state.level > 0) {
            if (auto failure = checkLevel(*layer, state, running, time)) return failure;
        }
        // The extra check sees only the running layer, but on any screen and not just in levels.
        // It comes after the level rules, so a broken level rule is reported first.
        if (running && extra_) {
            if (const std::string broke = extra_(state); !broke.empty()) {
                return Failure{broke, format("in %s at %.3f s", state.scene.c_str(), time)};
            }
        }
    }
    if (auto failure = checkGlobals(driver, time)) return failure;
    return checkStore(driver.store().all(), time);
}

std::optional<Failure> Invariants::checkLevel(const engine::Layer& layer, const LayerState& state, bool running,
                                              double time) {
    const auto where = [&] { return format("in %s at %.3f s", state.scene.c_str(), time); };
    // An optional is empty when the layer lists no such field, so this has to come before the
    // values are read below.
    if (!state.playState || !state.timeLeft || !state.score) {
        return Failure{"a level lists no Play_State, Time_Left or Score", where()};
    }
    const int playState = *state.playState;
    if (playState != 10 && playState != 0 && playState != 1 && playState != 20) {
        return Failure{"Play_State is not 10, 0, 1 or 20", format("Play_State %d %s", playState, where().c_str())};
    }
    const int timeLeft = *state.timeLeft;
    if (timeLeft < 0 || timeLeft > 60) {
        return Failure{"Time_Left is outside 0 to 60", format("Time_Left %d %s", timeLeft, where().c_str())};
    }
    const auto self = layer.weak_from_this();
    // Visits are matched by layer object and not by level number, so a restart of the same level
    // opens a visit of its own. An expired pointer locks to null, so a new layer at a reused
    // address is not taken for the old one.
    auto visit = std::find_if(open_.begin(), open_.end(), [&](const Visit& v) { return v.layer.lock() == self.lock(); });
    if (visit == open_.end()) {
        // A layer is first seen when its scene starts to run.
        if (running) ++visits_[static_cast<std::size_t>(state.level)];
        // The first sight only sets the baseline. The range tests above have already held, and
        // there is nothing earlier to compare with.
        open_.push_back({self, timeLeft, *state.score});
        return std::nullopt;
    }
    if (timeLeft > visit->timeLeft) {
        return Failure{"Time_Left rose within a visit",
                       format("Time_Left went from %d to %d %s", visit->timeLeft, timeLeft, where().c_str())};
    }
    if (*state.score < visit->score) {
        return Failure{"Score fell within a visit",
                       format("Score went from %d to %d %s", visit->score, *state.score, where().c_str())};
    }
    // Counts the step to 0, not the frames spent there: 1 to 0 adds one, 0 to 0 adds none, and a
    // visit first seen at 0 adds none.
    if (timeLeft == 0 && visit->timeLeft > 0) ++timeUps_;
    visit->timeLeft = timeLeft;
    visit->score = *state.score;
    return std::nullopt;
}

std::optional<Failure> Invariants::checkGlobals(const engine::driver::Driver& driver, double time) {
    if (!driver.app()) return std::nullopt;
    const Globals now = readGlobals(*driver.app());
    if (now.music != 0 && now.music != 1) {
        return Failure{"MUSIC is not 0 or 1", format("MUSIC %d at %.3f s", now.music, time)};
    }
    if (globals_) {
        for (int level = 2; level <= 8; ++level) {
            // Only a 1 is held to its value: 1 to 0 and 1 to 2 both fail, while 0 to 2 passes.
            if (globals_->unlock[level] == 1 && now.unlock[level] != 1) {
                return Failure{"an unlock flag left 1",
                               format("LEVEL_UNLOCK_%d went from 1 to %d at %.3f s", level, now.unlock[level], time)};
            }
        }
    }
    globals_ = now;
    return std::nullopt;
}

std::optional<Failure> Invariants::checkStore(const std::map<std::string, int>& now, double time) {
    // The first call has nothing to compare with, so whatever the store holds by then is accepted,
    // whoever put it there.
    if (store_) {
        for (const auto& [key, value] : *store_) {
            const auto found = now.find(key);
            if (found == now.end()) {
                return Failure{"a store key went", format("%s (was %d) went at %.3f s", key.c_str(), value, time)};
            }
            if (value == 1 && found->second != 1) {
                return Failure{"a store value changed from 1",
                               format("%s went from 1 to %d at %.3f s", key.c_str(), found->second, time)};
            }
            // Any other value may stay or become 1: 2 to 1 passes as an unlock, 2 to 3 fails.
            if (found->second != value && found->second != 1) {
                return Failure{"a store value changed to something other than an unlock",
                               format("%s went from %d to %d at %.3f s", key.c_str(), value, found->second, time)};
            }
        }
        for (const auto& [key, value] : now) {
            if (!store_->count(key) && (!isUnlockKey(key) || value != 1)) {
                return Failure{"the store gained something other than an unlock",
                               format("%s %d at %.3f s", key.c_str(), value, time)};
            }
        }
    }
    store_ = now;
    return std::nullopt;
}

}  // namespace reliability
