/*
 * Plays one run in this process, with the seed from SEED or else 1, and writes a trace of the
 * state, the events as a script and a line of figures. A failure is printed, not asserted.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <iostream>
#include "engine/core/director.h"
#include "game_view.h"
#include "player.h"
#include "random_player.h"
namespace reliability {
TEST(ZZDebug, Dump) {
    PlayPlan plan;
    plan.seed = std::strtoull(std::getenv("SEED") ? std::getenv("SEED") : "1", nullptr, 10);
    plan.minEvents = 20000;
    std::ofstream trace("/tmp/zz_trace.txt");
    std::string last;
    std::size_t n = 0;
    PlayOutcome o = play(plan, [&](const Event& e) {
        ++n;
        const engine::Layer* l = runningLayer();
        if (!l) return;
        LayerState s = readLayer(*l);
        // A value that is absent shows as -1.
        std::string now = s.scene + " ps=" + std::to_string(s.playState.value_or(-1)) + " t=" + std::to_string(s.timeLeft.value_or(-1)) + " score=" + std::to_string(s.score.value_or(-1));
        // The callback runs before its event, so the state is what earlier events left and "next"
        // is the event about to act on it. Repeated states are skipped.
        if (now != last) { trace << engine::Director::get().time() << " #" << n << " " << now << "  next: " << scriptLine(e) << "\n"; last = now; }
    });
    std::ofstream("/tmp/zz_events.txt") << scriptText(o.events);
    std::cout << figuresLine(plan.seed, o.figures) << "\n";
    if (o.failure) std::cout << o.failure->check << " " << o.failure->detail << "\n";
}
}
