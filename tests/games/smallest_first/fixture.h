#pragma once
// Level 5 opened from the level select and started, with the circles' spots
// of a fresh launch at hand, and the cadence a quick player keeps: the
// numbers are in 0.8 s after a round's circles, the taps come 0.15 s apart
// (past the 0.1-s lock), the next round 1.0 s after the win.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "session.h"
#include "support/timeline.h"

namespace smallest_first_test {

using namespace test_support::timeline;
using Strings = std::vector<std::string>;

constexpr double kRound_1 = 1.0;         // the first circles, after the start tap
constexpr double kNumbers_In = 0.8;      // the last number, after the circles
constexpr double kTap_Gap = 0.15;        // between the taps of one player
constexpr double kNext_Round = 1.0;      // after a win
constexpr double kClean_Up = 0.5;        // after a win
constexpr double kNumber_Delay[5] = {0, 0.5, 0.6, 0.7, 0.8};  // after the circles
constexpr double kGrow_In = 0.5;         // a new circle, from scale 0
constexpr double kPulse_Leg = 0.2;       // a tapped circle, up to kPulse and back
constexpr double kPulse = 1.1;           // times the design scale
constexpr double kFade_Out = 0.5;        // a won round's circles and numbers

// Circle k's pulse on both axes, started at `start`: up to kPulse times the
// design scale `scale` (1 on a 1024 x 768 screen) and back to it, starting
// from `from`, the design scale unless the circle was still growing.
inline std::vector<Row> Pulse_Of(int k, Action_Start start, engine::Vec2 scale = {1, 1},
                                 std::optional<engine::Vec2> from = std::nullopt) {
    const engine::Vec2 met = from.value_or(scale);
    return Pulse_Rows(Circle_Name(k), start,
                      {kPulse_Leg, {met.x, met.y}, {kPulse * scale.x, kPulse * scale.y}, {scale.x, scale.y}});
}

class SmallestFirst : public ::testing::Test {
protected:
    void SetUp() override {
        rounds_ = Fresh_Launch_Rounds(30, 1024, 768);
        session.Open_Level(5);
        session.Start();
    }

    // Circle k of round r (both from 1).
    engine::Vec2 Spot(int r, int k) const { return rounds_.at(static_cast<std::size_t>(r - 1))[static_cast<std::size_t>(k)]; }
    // Taps the circles of round r in `order`, the first at t; returns the
    // time of the last tap.
    double Tap_Circles(int r, const std::vector<int>& order, double t) {
        for (const int k : order) {
            session.Tap_At(t, Spot(r, k));
            t += kTap_Gap;
        }
        return t - kTap_Gap;
    }
    // Round r starting at `start` with numbers 1, 2, 3, 4 tapped in order as
    // soon as all are in; returns the time of the win.
    double Win_Round(int r, double start) {
        session.Numbers({1, 2, 3, 4});
        return Tap_Circles(r, {1, 2, 3, 4}, start + kNumbers_In + 0.1);
    }
    std::vector<std::string> Circle_Images() {
        std::vector<std::string> images;
        for (int k = 1; k <= 4; ++k) images.push_back(session.Circle_At(k).image);
        return images;
    }

    Smallest_First_Session session;

private:
    std::vector<Round_Spots> rounds_;
};

}  // namespace smallest_first_test
