/*
 * Chooses what a random player does next, from a seeded generator and the state of the layer on
 * screen. opening() gives the events up to the launch; after that next() reads the layer, lets
 * observe() notice a new screen, and hands over to the title, level select or level code, which
 * answers with a short burst of touches and waits. The target level, the visits and the time to
 * leave are kept between calls and steer the play. The random draws share one generator, so
 * adding, removing or reordering one changes what a seed plays from there on.
 */
#include "event_generator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/director.h"
#include "engine/core/format.h"
#include "engine/core/menu.h"
#include "engine/driver/driver.h"

namespace reliability {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// Design points of the level frame's controls that a player aims at.
constexpr Vec2 kSettingsButton{62, 584};
// Heights only: fromDrawer() pairs them with the x of kSettingsButton, so the home item is aimed
// at (62, 484).
constexpr float kDrawerHome = 484;
constexpr float kDrawerMusic = 384;
constexpr float kDrawerRestart = 284;
constexpr float kDrawerPause = 184;
constexpr Vec2 kResumeButton{512, 250};
// A drawer item's slide, and a carousel slide with its input pause.
constexpr int kDrawerFrames = 32;
constexpr int kSlideFrames = 62;
// Screens and carousel settle in before they take taps well.
constexpr double kTitleSettles = 2.3;
constexpr double kLevelSelectSettles = 2.6;

constexpr Size kScreens[] = {{1024, 768}, {1920, 1080}, {800, 480}, {2048, 1536}, {1280, 800}};

// At a scale of 1.25 both ways, the settings button at (62, 584) is touched at (77.5, 730).
Vec2 design(const LayerState& state, Vec2 point) { return {point.x * state.scaleX, point.y * state.scaleY}; }

const engine::Node* named(const std::map<std::string, const engine::Node*>& nodes, const std::string& name) {
    const auto found = nodes.find(name);
    return found == nodes.end() ? nullptr : found->second;
}

bool onScreen(const Rect& box, Size visible) {
    const Vec2 c = centre(box);
    return c.x >= 0 && c.x <= visible.width && c.y >= 0 && c.y <= visible.height;
}

void append(std::vector<Event>& to, const std::vector<Event>& events) { to.insert(to.end(), events.begin(), events.end()); }

}  // namespace

// One seed in four, such as 8 but not 9, starts without stored unlocks, and chooseTarget() then
// has to open the levels by playing them.
EventGenerator::EventGenerator(std::uint64_t seed) : rng_(seed), playThrough_(seed % 4 == 0) {}

std::vector<Event> EventGenerator::opening() {
    std::vector<Event> out;
    if (rng_.chance(0.4)) {
        const Size screen = kScreens[rng_.below(static_cast<int>(std::size(kScreens)))];
        out.push_back(screenEvent(static_cast<int>(screen.width), static_cast<int>(screen.height)));
    }
    if (!playThrough_) {
        const bool all = rng_.chance(0.75);
        for (int level = 2; level <= 8; ++level) {
            if (all || rng_.chance(0.5)) out.push_back(storeEvent(engine::format("LEVEL_UNLOCK_%d_KEY", level), 1));
        }
        if (!all) {
            // A value other than 1 keeps its level locked until the level before is played.
            constexpr int kNotOne[] = {0, 2, -1, 7};
            const int level = rng_.between(2, 8);
            const std::string key = engine::format("LEVEL_UNLOCK_%d_KEY", level);
            // The key's earlier event goes first, so that the opening sets it once. If level 5 is
            // drawn, its unlock of 1, if there, gives way to a value such as -1.
            out.erase(std::remove_if(out.begin(), out.end(), [&](const Event& e) { return e.key == key; }), out.end());
            out.push_back(storeEvent(key, kNotOne[rng_.below(4)]));
        }
    }
    out.push_back(launchEvent());
    return out;
}

std::vector<Event> EventGenerator::next(const engine::driver::Driver& driver) {
    const engine::Layer* layer = driver.layer();
    if (!layer) return {waitEvent(1)};
    LayerState state = readLayer(*layer);
    if (state.visible.width <= 0 || state.visible.height <= 0) state.visible = {1024, 768};
    // Has to run before the screen's own code below, which relies on the start time, target and
    // leaving time set here.
    observe(*layer, state, driver);
    const Size visible = state.visible;
    const double now = driver.time();

    // One draw is held against rising limits, so a branch's share is the step between two of them:
    // 0.4% background trips, 0.4% odd touches, 1.2% long rests, then 3% taps anywhere.
    const double r = rng_.unit();
    if (r < 0.004) return backgroundTrip(visible);
    if (r < 0.008) return oddTouch(visible);
    if (r < 0.02) return rest(5, 60);
    // No touch reaches a scene during its fade: mostly wait it out.
    if (engine::Director::get().isFading() && rng_.chance(0.8)) return rest(3, 8);
    if (r < 0.05) {
        const Vec2 point = anywhere(visible);
        // While a level must be finished to unlock the next, a stray tap on the drawer could leave
        // or restart it. Such a point is dropped and the level's usual play goes on.
        if (!(focus_ && state.level > 0 && inDrawer(point, state))) return tap(point);
    }
    if (state.level > 0) return inLevel(*layer, state, now);
    if (state.cardIndex) return onLevelSelect(*layer, state, now);
    return onTitle(*layer, state, now);
}

void EventGenerator::observe(const engine::Layer& layer, const LayerState& state,
                             const engine::driver::Driver& driver) {
    const auto self = layer.weak_from_this();
    // The weak pointer does not keep the old layer alive, and it tells a new layer from a dead one
    // even at the same address, because an expired pointer locks to null.
    if (shown_.lock() == self.lock()) return;
    shown_ = self;
    shownSince_ = driver.time();
    resultsSeen_ = kNever;
    if (state.level > 0) {
        ++visits_[static_cast<std::size_t>(state.level)];
        const bool finish = (focus_ && state.level == target_) || rng_.chance(0.6);
        // kNever lets the level run to its end. A focused target gets it without a draw and other
        // visits in 60% of cases; the rest are left 3 to 50 seconds after the level appeared.
        leaveAt_ = finish ? kNever : shownSince_ + rng_.between(3.0f, 50.0f);
    } else if (state.cardIndex && driver.app()) {
        chooseTarget(readGlobals(*driver.app()));
    }
}

// Looks for the first open level whose successor is locked, because playing it to the end unlocks
// the next: with 1 to 3 open and 4 locked, the target is 3 and focus_ is set. When all are open,
// focus_ is cleared and the target is drawn from the least visited levels.
void EventGenerator::chooseTarget(const Globals& globals) {
    const auto open = [&](int level) { return level == 1 || globals.unlock[level] == 1; };
    for (int level = 1; level <= 7; ++level) {
        if (open(level) && !open(level + 1)) {
            target_ = level;
            focus_ = true;
            return;
        }
    }
    focus_ = false;
    int fewest = visits_[1];
    for (int level = 2; level <= 8; ++level) fewest = std::min(fewest, visits_[static_cast<std::size_t>(level)]);
    std::vector<int> least;
    for (int level = 1; level <= 8; ++level) {
        if (visits_[static_cast<std::size_t>(level)] == fewest) least.push_back(level);
    }
    target_ = least[static_cast<std::size_t>(rng_.below(static_cast<int>(least.size())))];
}

std::vector<Event> EventGenerator::onTitle(const engine::Layer& layer, const LayerState& state, double now) {
    const Size visible = state.visible;
    const engine::Node* play = named(namedNodes(layer), "Play_Btn");
    if (now - shownSince_ < kTitleSettles && rng_.chance(0.7)) return rest(5, 15);
    // Until the button's centre is on the screen, aimAt() would clamp the touch to the edge and
    // miss it, so a tap anywhere is made instead.
    if (play && onScreen(sceneBox(*play), visible) && rng_.chance(0.8)) {
        std::vector<Event> out = tap(aimAt(sceneBox(*play), state.visible));
        append(out, rest(20, 40));
        return out;
    }
    return tap(anywhere(visible));
}

std::vector<Event> EventGenerator::onLevelSelect(const engine::Layer& layer, const LayerState& state, double now) {
    if (now - shownSince_ < kLevelSelectSettles && rng_.chance(0.8)) return rest(5, 15);
    const auto nodes = namedNodes(layer);
    const auto aimed = [&](const char* name, int waitFrames) {
        const engine::Node* node = named(nodes, name);
        if (!node) return rest(5, 10);
        std::vector<Event> out = tap(aimAt(sceneBox(*node), state.visible));
        append(out, rest(waitFrames, waitFrames + 5));
        return out;
    };
    if (rng_.chance(0.02)) return aimed("Home_Btn", 30);
    if (rng_.chance(0.03)) return aimed(rng_.chance(0.5) ? "Next_Btn" : "Back_Btn", kSlideFrames);
    // The card index counts from 0 and levels from 1, so index 2 is level 3. With target 5 the
    // carousel needs two steps, one per call, each followed by a wait for the slide before the
    // index is read again.
    const int middle = state.cardIndex.value_or(0) + 1;
    if (target_ > middle) return aimed("Next_Btn", kSlideFrames);
    if (target_ < middle) return aimed("Back_Btn", kSlideFrames);
    return aimed(engine::format("Level_Card[%d]", middle).c_str(), 20);
}

std::vector<Event> EventGenerator::inLevel(const engine::Layer& layer, const LayerState& state, double now) {
    const auto nodes = namedNodes(layer);
    const bool timeUp = state.timeLeft.value_or(60) == 0;
    if (timeUp) {
        // dynamic_cast turns a null node into null, so this covers a missing button as well as one
        // of another type.
        const auto* home = dynamic_cast<const engine::MenuItem*>(named(nodes, "Complete_Home_Btn"));
        const auto* restart = dynamic_cast<const engine::MenuItem*>(named(nodes, "Complete_Restart_Btn"));
        if (home && restart && home->isEnabled() && restart->isEnabled() && home->scaleX() > 0.5f) {
            // The delay is drawn once and kept across calls. If the results are ready at 66.0 and
            // 1.4 is drawn, the tap comes with the first call from 67.4 on.
            if (resultsSeen_ == kNever) resultsSeen_ = now + rng_.between(0.0f, 3.0f);
            if (now >= resultsSeen_) {
                // With focus the way is always home, since the level select is where observe() has
                // the next target chosen.
                const bool again = !focus_ && rng_.chance(0.3);
                std::vector<Event> out = tap(aimAt(sceneBox(again ? *restart : *home), state.visible));
                append(out, rest(30, 40));
                return out;
            }
        }
        return rng_.chance(0.8) ? rest(5, 20) : play(layer, state);
    }
    if (now >= leaveAt_) {
        // Cleared before the try, so leaving is attempted once; if the taps miss, the level is
        // played on.
        leaveAt_ = kNever;
        return fromDrawer(state, rng_.chance(0.4) ? kDrawerRestart : kDrawerHome);
    }
    const int playState = state.playState.value_or(10);
    if (playState == 10 && rng_.chance(0.5)) {
        const engine::Node* start = named(nodes, "Start_Btn");
        if (start) return tap(aimAt(sceneBox(*start), state.visible));
    }
    if (playState == 20 && rng_.chance(0.4)) return tap(design(state, kResumeButton));
    return play(layer, state);
}

std::vector<Event> EventGenerator::play(const engine::Layer& layer, const LayerState& state) {
    const Size visible = state.visible;
    std::vector<Target> aims = targets(layer, visible);
    aims.erase(std::remove_if(aims.begin(), aims.end(),
                              [&](const Target& t) { return !t.shown || inDrawer(centre(t.box), state); }),
               aims.end());
    const auto someTarget = [&] {
        if (aims.empty()) return anywhere(visible);
        return aimAt(aims[static_cast<std::size_t>(rng_.below(static_cast<int>(aims.size())))].box, visible);
    };
    // About ten of these a second: the drawer's items come up every half minute or so.
    const double r = rng_.unit();
    // The limits add up as in next(): 50% taps, 12% drags, 10% swipes. Without a Start button its
    // 2% falls through to the resume tap, and with focus the shares of restart and home become
    // rests.
    if (r < 0.50) return tap(someTarget());
    if (r < 0.62) return drag(someTarget(), rng_.chance(0.7) ? someTarget() : anywhere(visible));
    if (r < 0.72) return swipe(visible);
    if (r < 0.74) {
        const engine::Node* start = named(namedNodes(layer), "Start_Btn");
        if (start) return tap(aimAt(sceneBox(*start), visible));
    }
    if (r < 0.75) return tap(design(state, kResumeButton));
    if (r < 0.753) return fromDrawer(state, kDrawerPause);
    if (r < 0.7545) return fromDrawer(state, kDrawerMusic);
    if (r < 0.7575) return tap(design(state, kSettingsButton));
    if (!focus_ && r < 0.7585) return fromDrawer(state, kDrawerRestart);
    if (!focus_ && r < 0.759) return fromDrawer(state, kDrawerHome);
    return rest(1, 6);
}

std::vector<Event> EventGenerator::tap(Vec2 point) {
    std::vector<Event> out{touchEvent(ScriptCommand::Down, point)};
    // Now and then a finger rests before it lifts.
    append(out, rng_.chance(0.1) ? rest(2, 20) : rest(1, 1));
    out.push_back(touchEvent(ScriptCommand::Up, point));
    append(out, rest(1, 4));
    return out;
}

std::vector<Event> EventGenerator::drag(Vec2 from, Vec2 to) {
    std::vector<Event> out{touchEvent(ScriptCommand::Down, from)};
    const int steps = rng_.between(2, 10);
    for (int i = 1; i <= steps; ++i) {
        // t ends at exactly 1, so the last move lands on the point where the finger lifts: four
        // steps from x 100 to 300 give 150, 200, 250 and 300.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        append(out, rest(1, 3));
        out.push_back(touchEvent(ScriptCommand::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
    }
    append(out, rest(1, 2));
    out.push_back(touchEvent(ScriptCommand::Up, to));
    append(out, rest(1, 4));
    return out;
}

std::vector<Event> EventGenerator::swipe(Size visible) {
    const Vec2 from = anywhere(visible);
    const float length = rng_.between(80.0f, 400.0f);
    const float angle = rng_.chance(0.8) ? static_cast<float>(rng_.below(4)) * 1.5707964f
                                          : rng_.between(0.0f, 6.2831855f);
    // The clamp may shorten a swipe: 200 to the right from x 1000 on a screen 1024 wide ends at
    // 1024.
    const Vec2 to{std::clamp(from.x + length * std::cos(angle), 0.0f, visible.width),
                  std::clamp(from.y + length * std::sin(angle), 0.0f, visible.height)};
    std::vector<Event> out{touchEvent(ScriptCommand::Down, from)};
    const int steps = rng_.between(2, 6);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(waitEvent(1));
        out.push_back(touchEvent(ScriptCommand::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
    }
    out.push_back(waitEvent(1));
    out.push_back(touchEvent(ScriptCommand::Up, to));
    append(out, rest(1, 4));
    return out;
}

std::vector<Event> EventGenerator::fromDrawer(const LayerState& state, float itemY) {
    std::vector<Event> out;
    // A drawer already open is not tapped again. An unknown state counts as closed.
    if (state.settingClosed.value_or(true)) {
        out = tap(design(state, kSettingsButton));
        out.push_back(waitEvent(kDrawerFrames));
    }
    append(out, tap(design(state, {kSettingsButton.x, itemY})));
    return out;
}

std::vector<Event> EventGenerator::backgroundTrip(Size visible) {
    // A trip always ends in the foreground, whatever extra events are drawn, so later touches do
    // not meet a game left in the background.
    std::vector<Event> out{lifecycleEvent(ScriptCommand::Background)};
    if (rng_.chance(0.1)) out.push_back(lifecycleEvent(ScriptCommand::Background));
    append(out, rest(0, 120));
    if (rng_.chance(0.3)) append(out, tap(anywhere(visible)));
    out.push_back(lifecycleEvent(ScriptCommand::Foreground));
    if (rng_.chance(0.1)) out.push_back(lifecycleEvent(ScriptCommand::Foreground));
    append(out, rest(1, 5));
    return out;
}

std::vector<Event> EventGenerator::oddTouch(Size visible) {
    const Vec2 point = anywhere(visible);
    const int id = rng_.between(0, 3);
    // In each case a finger put down is lifted again, so none stays down into the next burst.
    switch (rng_.below(4)) {
    case 0:  // a touch that ends without having started
        return {touchEvent(ScriptCommand::Up, point, id), waitEvent(1)};
    case 1:  // a move without a touch
        return {touchEvent(ScriptCommand::Move, point, id), waitEvent(1)};
    case 2: {  // two fingers at once
        const Vec2 other = anywhere(visible);
        return {touchEvent(ScriptCommand::Down, point, 0), touchEvent(ScriptCommand::Down, other, 1), waitEvent(2),
                touchEvent(ScriptCommand::Up, other, 1), touchEvent(ScriptCommand::Up, point, 0), waitEvent(1)};
    }
    default:  // the same finger down twice
        return {touchEvent(ScriptCommand::Down, point, id), waitEvent(1), touchEvent(ScriptCommand::Down, point, id),
                waitEvent(1), touchEvent(ScriptCommand::Up, point, id), waitEvent(1)};
    }
}

std::vector<Event> EventGenerator::rest(int minFrames, int maxFrames) {
    const int frames = rng_.between(minFrames, maxFrames);
    if (frames <= 0) return {};
    return {waitEvent(static_cast<std::uint64_t>(frames))};
}

Vec2 EventGenerator::aimAt(const Rect& box, Size visible) {
    // For a box 100 wide centred at 200, the usual spread gives x from 160 to 240, well inside.
    // The wider one gives 140 to 260, so some touches just miss the box, which spans 150 to 250.
    const float spread = rng_.chance(0.15) ? 1.2f : 0.8f;
    const Vec2 c = centre(box);
    // A finger touches the screen only.
    return {std::clamp(c.x + rng_.between(-0.5f, 0.5f) * box.size.width * spread, 0.0f, visible.width),
            std::clamp(c.y + rng_.between(-0.5f, 0.5f) * box.size.height * spread, 0.0f, visible.height)};
}

Vec2 EventGenerator::anywhere(Size visible) {
    return {rng_.between(0.0f, visible.width), rng_.between(0.0f, visible.height)};
}

// The strip holds the settings button and the drawer's items, from 184 up to 584 in design points,
// with 50 to spare at either end. It counts whether the drawer is open or closed.
bool EventGenerator::inDrawer(Vec2 point, const LayerState& state) {
    return point.x < 124 * state.scaleX && point.y > 134 * state.scaleY && point.y < 634 * state.scaleY;
}

}  // namespace reliability
