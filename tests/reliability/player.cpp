/*
 * Plays one run from a plan, with events chosen from the seed or replayed from a list, and returns
 * the events, the figures and the first failure. The loop in Run takes an event, reports it,
 * records it and performs it on the driver. Each frame stepped refills the queue of random draws,
 * adds the screen's state to a digest and checks the invariants. The seed also sets the game's
 * draws, so a replay needs the seed of its run as well as its events.
 */
#include "player.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/start_hook.h"
#include "engine/driver/driver.h"
#include "engine/support/temp_folder.h"
#include "engine/sdl/offscreen_backend.h"
#include "event_generator.h"
#include "rng.h"
#include "app/store_file.h"
#include "support/level_session.h"

namespace reliability {
namespace {

using engine::format;
using engine::driver::Driver;

// Gives the draws a seed of their own. DrawFeed and seedDraws must both go through it, or the
// draws listed afterwards would not be the ones the game was given.
std::uint64_t drawSeed(std::uint64_t seed) { return seed ^ 0xD1B54A32D192ED03ull; }

// Keeps the queue of the game's arc4random stand-in filled from the seed.
class DrawFeed {
public:
    explicit DrawFeed(std::uint64_t seed) : rng_(drawSeed(seed)) {}
    void topUp() {
        // The game can take 16 draws between two calls before the queue runs empty.
        while (engine::queuedRandomCount() < 16) {
            engine::queueRandom(rng_.next32());
            ++queued_;
        }
    }
    // Draws still waiting were not used: 40 queued with 16 left means 24 taken.
    std::uint64_t taken() const { return queued_ - engine::queuedRandomCount(); }

private:
    Rng rng_;
    std::uint64_t queued_ = 0;
};

// FNV-1a over what the checks see.
class Digest {
public:
    void add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            // The bytes are taken by shifts, lowest first, so the digest does not depend on the
            // machine's byte order.
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xff)) * 0x100000001B3ull;
        }
    }
    void add(std::string_view text) {
        // The cast keeps a character above 127 from being sign-extended, which would change the
        // upper bits of the hash.
        for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

void addFrame(Digest& digest) {
    const engine::Layer* layer = runningLayer();
    if (!layer) {
        // A frame without a layer still changes the digest, so runs that differ only in the number
        // of such frames do not match.
        digest.add(0);
        return;
    }
    const LayerState state = readLayer(*layer);
    digest.add(state.scene);
    for (const auto& field : {state.playState, state.timeLeft, state.score, state.cardIndex}) {
        // A field the screen lacks goes in as -1, which keeps it apart from a field that holds 0.
        digest.add(static_cast<std::uint64_t>(field.value_or(-1)));
    }
}

// Good for one run: finish moves the outcome out, so `go` must not be called twice. The plan is
// held by reference and has to outlive this object.
class Run {
public:
    Run(const PlayPlan& plan, const std::string& storePath)
        : plan_(plan),
          storePath_(storePath),
          driver_([] { game_app_init(nullptr); }, test_support::Game_Options(GAME_SOURCE_DIR "/resources", storePath),
                  engine::sdl::makeOffscreenBackend()),
          draws_(plan.seed), invariants_(plan.extraCheck), generator_(plan.seed) {
        // rand as a process that never seeds it has it.
        std::srand(1);
        draws_.topUp();
    }

    PlayOutcome go(const std::function<void(const Event&)>& played) {
        std::vector<Event> pending = plan_.replay ? *plan_.replay : generator_.opening();
        std::size_t next = 0;
        while (true) {
            // The limits are looked at only between batches, so a run may pass them by the rest of
            // a batch. A replay ends with its list, whatever the limits say.
            if (next == pending.size()) {
                if (plan_.replay || finished()) break;
                pending = generator_.next(driver_);
                next = 0;
                continue;
            }
            const Event& event = pending[next++];
            // The caller hears of an event before it is performed, so one that brings the process
            // down has already been reported.
            if (played) played(event);
            outcome_.events.push_back(event);
            if (auto failure = perform(event)) return failed(*failure);
        }
        if (auto failure = atTheEnd()) return failed(*failure);
        return finish();
    }

private:
    bool finished() const {
        const double time = driver_.time();
        // The longest time wins over the other conditions. If a level is still unvisited by then,
        // atTheEnd reports it as a failure.
        if (time >= plan_.maxSeconds) return true;
        if (outcome_.figures.events < plan_.minEvents || time < plan_.minSeconds) return false;
        if (!plan_.mustVisitEveryLevel) return true;
        for (int level = 1; level <= 8; ++level) {
            if (invariants_.visits()[static_cast<std::size_t>(level)] == 0) return false;
        }
        return true;
    }

    bool launched() {
        if (driver_.isLaunched()) return true;
        // The game may draw while it launches, before any frame has refilled the queue.
        draws_.topUp();
        return driver_.launch();
    }

    std::optional<Failure> perform(const Event& e) {
        using engine::driver::needsApp;
        // An event that needs the game launches it, so a list without a launch line still runs,
        // and a launch line for a game already running does nothing.
        if ((needsApp(e.command) || e.command == ScriptCommand::Launch) && !launched()) {
            return Failure{"the game did not launch", format("at %.3f s", driver_.time())};
        }
        PlayFigures& figures = outcome_.figures;
        if (isPlayerInput(e)) ++figures.events;
        switch (e.command) {
        case ScriptCommand::Screen: driver_.screen(e.width, e.height); return std::nullopt;
        case ScriptCommand::Store: driver_.storeValue(e.key, e.value); return std::nullopt;
        // Touches return without a check, and what they changed is seen at the next frame.
        // Background and foreground are checked at once, since no frame has to follow them.
        case ScriptCommand::Down: driver_.down({e.x, e.y}, e.id); return std::nullopt;
        case ScriptCommand::Move: driver_.move({e.x, e.y}, e.id); return std::nullopt;
        case ScriptCommand::Up: driver_.up({e.x, e.y}, e.id); return std::nullopt;
        case ScriptCommand::Background: driver_.background(); return invariants_.check(driver_);
        case ScriptCommand::Foreground: driver_.foreground(); return invariants_.check(driver_);
        case ScriptCommand::Wait:
            for (std::uint64_t i = 0; i < e.frames; ++i) {
                // Refilled for each frame and not once for each wait, because a long wait can use
                // more than 16 draws.
                draws_.topUp();
                driver_.stepFrame();
                ++figures.frames;
                // The digest comes before the check, so it includes the frame that failed.
                addFrame(digest_);
                if (auto failure = invariants_.check(driver_)) return failure;
            }
            return std::nullopt;
        default: return std::nullopt;
        }
    }

    std::optional<Failure> atTheEnd() {
        // A replayed list may be only part of a run, so it is not held to visiting each level.
        if (plan_.mustVisitEveryLevel && !plan_.replay) {
            for (int level = 1; level <= 8; ++level) {
                if (invariants_.visits()[static_cast<std::size_t>(level)] == 0) {
                    return Failure{"a level was never visited",
                                   format("level %d, after %.0f s of play", level, driver_.time())};
                }
            }
        }
        // Whatever the game flushed is on disk as it is in memory.
        if (std::filesystem::exists(storePath_)) {
            // Opening the file as a second store compares what can be read back from disk. If
            // there is no file, there is nothing to compare and the run passes.
            const engine::FileStore disk(storePath_, app::kStoreFile.header);
            if (disk.all() != driver_.store().all()) {
                return Failure{"the store file differs from the store in memory", "at the end of the run"};
            }
        }
        return std::nullopt;
    }

    PlayOutcome failed(const Failure& failure) {
        outcome_.failure = failure;
        // An event is recorded before it is performed, so the last one is where the run broke.
        // After a failure in atTheEnd it is just the last event played. An empty list gives 0, as
        // subtracting 1 from a size of 0 would wrap round.
        outcome_.failedAt = outcome_.events.empty() ? 0 : outcome_.events.size() - 1;
        return finish();
    }

    PlayOutcome finish() {
        PlayFigures& figures = outcome_.figures;
        figures.visits = invariants_.visits();
        figures.timeUps = invariants_.timeUps();
        figures.draws = draws_.taken();
        // The map runs in key order, so the digest depends on what the store holds at the end and
        // not on the order in which it was written.
        for (const auto& [key, value] : driver_.store().all()) {
            digest_.add(key);
            digest_.add(static_cast<std::uint64_t>(value));
        }
        figures.digest = digest_.value();
        return std::move(outcome_);
    }

    const PlayPlan& plan_;
    std::string storePath_;
    Driver driver_;
    DrawFeed draws_;
    Invariants invariants_;
    EventGenerator generator_;
    Digest digest_;
    PlayOutcome outcome_;
};

}  // namespace

PlayOutcome play(const PlayPlan& plan, const std::function<void(const Event&)>& played) {
    // Declared before `run` and so destroyed after it: the folder object outlives the driver whose
    // store file lies in it.
    const engine_test::TempFolder folder;
    Run run(plan, folder.file("store.txt"));
    return run.go(played);
}

// Restarts the generator that DrawFeed uses, so with the run's `draws` figure as `count` it lists
// the values the game took, in order.
std::vector<std::uint32_t> seedDraws(std::uint64_t seed, std::uint64_t count) {
    Rng rng(drawSeed(seed));
    std::vector<std::uint32_t> draws;
    for (std::uint64_t i = 0; i < count; ++i) draws.push_back(rng.next32());
    return draws;
}

}  // namespace reliability
