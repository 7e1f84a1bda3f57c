#pragma once
// The fixture of the level 8 tests: level 8 opened from the level select
// with the C library's rand at its fresh-launch state, so the places come
// from the default sequence; the arrangements and pictures are queued per
// round, and taps land on the circles where the dump shows them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "session.h"
#include "support/timeline.h"

namespace caption_match_test {

using namespace test_support::timeline;

// One round's draws: the arrangement (1 to 3), the pictures of A, B, C.
struct Round {
    int arrangement, a, b, c;
};

// The place (1 to 3) that circle k takes in arrangement v, read off the
// arrangement table the other way round: v = 1 puts A, B, C on P1, P2, P3;
// v = 2 B, C, A; v = 3 C, A, B.
constexpr int Place_Of[4][4] = {{}, {0, 1, 2, 3}, {0, 3, 1, 2}, {0, 2, 3, 1}};

// Circle k's pulse on both axes, started at `start`, on a screen whose
// design scale is `scale` (1 on 1024 x 768).
inline std::vector<Row> Pulse_Of(int k, Action_Start start, engine::Vec2 scale = {1, 1}) {
    const Scale rest{scale.x, scale.y};
    return Pulse_Rows(Circle_Name(k), start, {kPulse_Leg, rest, {kPulse * rest.x, kPulse * rest.y}, rest});
}

// The fade of a decided round's circles and of the nodes `others` (its
// captions and signs), started at `start`.
inline std::vector<Row> Round_End_Fades(Action_Start start, std::vector<std::string> others) {
    for (int k = A; k <= C; ++k) others.push_back(Circle_Name(k));
    std::vector<Row> fades;
    for (const std::string& node : others) {
        fades = Joined({fades, Move_Rows(node, Property::Opacity, start, kFade_Out, 255, 0)});
    }
    return fades;
}

class CaptionMatch : public ::testing::Test {
protected:
    void SetUp() override {
        places_ = Fresh_Launch_Places(60, 1024, 768);
        session.Open_Level(8);
    }

    // Queues the rounds' draws and taps the start button.
    void Start(std::initializer_list<Round> rounds) {
        for (const Round& r : rounds) session.Queue_Round(r.arrangement, r.a, r.b, r.c);
        session.Start();
    }

    // Where circle k of round r (from 1) stands with arrangement v.
    engine::Vec2 Expected_Spot(int r, int v, int k) const {
        return places_.at(static_cast<std::size_t>(r - 1))[static_cast<std::size_t>(Place_Of[v][k])];
    }

    // A tap at t on circle k, where it stands then, moved by `offset`.
    engine::Vec2 Tap_Circle_At(double t, int k, engine::Vec2 offset = {}) {
        session.Run_To(t - kFrame);
        const Image circle = session.Circle(k);
        EXPECT_TRUE(circle.found) << "no circle " << k << " at " << t;
        const engine::Vec2 at{circle.x + offset.x, circle.y + offset.y};
        session.Tap_At(t, at);
        return at;
    }
    // A at t - 0.15, then B once the 0.1-s lock is over: the round is won at t.
    void Win_At(double t) {
        Tap_Circle_At(t - 0.15, A);
        Tap_Circle_At(t, B);
    }
    void Lose_At(double t) { Tap_Circle_At(t, C); }

    Caption_Match_Session session;
    std::vector<Places> places_;
};

}  // namespace caption_match_test
