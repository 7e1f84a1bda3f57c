#pragma once
// The random player's choices: from a seed, the next few events, aimed at
// what the game shows now. Mostly what a player does (the play button, the
// carousel's arrows toward a chosen card, the start button, taps on the
// game's pictures, drags and swipes, the drawer's pause, music, restart and
// home, the resume button, the results panel's buttons, trips to the
// background), with noise between: taps anywhere, touches that end without
// starting, a second finger.
//
// Each seed either starts with every level unlocked through store lines,
// with some of them, or (every fourth seed) with none, and then plays the
// highest open level to its end to open the next. Every level is visited.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "events.h"
#include "game_view.h"
#include "rng.h"

namespace engine::driver {
class Driver;
}

namespace reliability {

class EventGenerator {
public:
    explicit EventGenerator(std::uint64_t seed);

    // The screen size and store lines before launch, and the launch.
    std::vector<Event> opening();
    // The next few events for what the game shows now.
    std::vector<Event> next(const engine::driver::Driver& driver);

private:
    std::vector<Event> onTitle(const engine::Layer& layer, const LayerState& state, double now);
    std::vector<Event> onLevelSelect(const engine::Layer& layer, const LayerState& state, double now);
    std::vector<Event> inLevel(const engine::Layer& layer, const LayerState& state, double now);
    std::vector<Event> play(const engine::Layer& layer, const LayerState& state);

    // Moves, each a few events.
    std::vector<Event> tap(engine::Vec2 point);
    std::vector<Event> drag(engine::Vec2 from, engine::Vec2 to);
    std::vector<Event> swipe(engine::Size visible);
    // The settings button (if the drawer is closed), its slide, then the
    // drawer item at design height `itemY`.
    std::vector<Event> fromDrawer(const LayerState& state, float itemY);
    std::vector<Event> backgroundTrip(engine::Size visible);
    std::vector<Event> oddTouch(engine::Size visible);
    std::vector<Event> rest(int minFrames, int maxFrames);

    // A point of the screen inside the box, or now and then just beside it.
    engine::Vec2 aimAt(const engine::Rect& box, engine::Size visible);
    engine::Vec2 anywhere(engine::Size visible);
    // The settings button and its drawer, which the player reaches through
    // their own moves (and, now and then, a tap anywhere).
    static bool inDrawer(engine::Vec2 point, const LayerState& state);

    // Notes a newly shown scene: a level's visit plan, the level select's target.
    void observe(const engine::Layer& layer, const LayerState& state, const engine::driver::Driver& driver);
    void chooseTarget(const Globals& globals);

    static constexpr double kNever = std::numeric_limits<double>::infinity();

    Rng rng_;
    bool playThrough_;
    std::weak_ptr<const engine::Node> shown_;
    double shownSince_ = 0;
    std::vector<int> visits_ = std::vector<int>(9, 0);
    int target_ = 1;
    bool focus_ = false;  // play the target to its end, to open the next level
    double leaveAt_ = kNever;
    double resultsSeen_ = kNever;
};

}  // namespace reliability
