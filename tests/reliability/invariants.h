#pragma once
// What must hold after every frame, whatever the player does:
// - in a level, `Play_State` is 10, 0, 1 or 20, `Time_Left` lies within 0 to
//   60 and never rises, and `Score` never falls, within one visit (one
//   layer: a restart is a new visit); the scene leaving in a fade is held to
//   this as well as the one shown;
// - `MUSIC` is 0 or 1, and an unlock flag that is 1 stays 1;
// - the store only gains unlocks: no key goes, no value changes from 1, and
//   a key the game adds is an unlock key holding 1.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_view.h"

namespace engine::driver {
class Driver;
}

namespace reliability {

struct Failure {
    std::string check;   // what broke, the same words each time it breaks
    std::string detail;  // the values, the scene and the moment
};

// One more check of the running layer, for tests of the player itself:
// empty when it holds, else what broke.
using ExtraCheck = std::function<std::string(const LayerState&)>;

class Invariants {
public:
    explicit Invariants(ExtraCheck extra = {}) : extra_(std::move(extra)) {}

    std::optional<Failure> check(const engine::driver::Driver& driver);

    // Visits of each level so far (index 1 to 8) and the clocks that ran out.
    const std::vector<int>& visits() const { return visits_; }
    int timeUps() const { return timeUps_; }

private:
    struct Visit {
        std::weak_ptr<const engine::Node> layer;
        int timeLeft = 60;
        int score = 0;
    };
    std::optional<Failure> checkLevel(const engine::Layer& layer, const LayerState& state, bool running, double time);
    std::optional<Failure> checkGlobals(const engine::driver::Driver& driver, double time);
    std::optional<Failure> checkStore(const std::map<std::string, int>& now, double time);

    ExtraCheck extra_;
    std::vector<Visit> open_;
    std::vector<int> visits_ = std::vector<int>(9, 0);
    int timeUps_ = 0;
    std::optional<Globals> globals_;
    std::optional<std::map<std::string, int>> store_;
};

}  // namespace reliability
