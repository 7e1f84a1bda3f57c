#pragma once
// A level-6 session that keeps track of the game's two clocks a player
// meets: when the next round's numbers come and when the input lock ends,
// so a test can name the circle to tap and let the taps fall on time.

#include <algorithm>
#include <string>
#include <vector>

#include "session.h"
#include "support/timeline.h"

namespace make_the_sum_test {

using namespace test_support::timeline;

class Make_The_Sum_Play {
public:
    explicit Make_The_Sum_Play(std::string resourcesDir = GAME_SOURCE_DIR "/resources") : session(resourcesDir) {}

    // Level 6 open and started.
    void Open_And_Start() {
        session.Open_Level(6);
        session.Start();
    }

    // Runs to the frame in which the next round's numbers appear.
    void Run_To_Numbers() { session.Run_To(numbers_at_); }

    // A tap at a scene point in the earliest judged frame; notes a lock and a
    // round's end that it makes. Returns the time of its touch-down.
    double Tap(engine::Vec2 point) {
        const double at = Next_Judged_Frame();
        session.Tap_At(at, point);
        Note_After_Touch(at);
        return at;
    }
    double Tap_Circle(int k) { return Tap(session.Circle(k)); }

    double Numbers_At() const { return numbers_at_; }

    Make_The_Sum_Session session;

private:
    // The earliest frame whose touch-down the game judges: input open, the
    // round's numbers up and the lock over.
    double Next_Judged_Frame() const { return std::max({session.Time() + kFrame, numbers_at_ + kFrame, unlocked_at_}); }

    // What a touch-down at `at` left: the lock ends one frame after the
    // 0.2 s (touches come before timers in a frame).
    void Note_After_Touch(double at) {
        const Value state = session.State();
        if (state["touch_paused"].boolean()) unlocked_at_ = at + kLock + kFrame;
        // Judged in an open round, so a closed one now was ended by it.
        if (at > numbers_at_ && state["Round_Open"].number() == 0) numbers_at_ = at + kNext_Numbers;
    }

    double numbers_at_ = kFirst_Numbers;
    double unlocked_at_ = 0;
};

// The four entries of an int array field, circle 1 first.
inline std::vector<int> Four(const Value& state, const std::string& field) { return test_support::Ints(state[field]); }

inline std::string Circle_Name(int k) { return "Circle_Sprite[" + std::to_string(k) + "]"; }
inline std::string Number_Name(int n) { return "Number_Sprite[" + std::to_string(n) + "]"; }
inline std::string Target_Name(int n) { return "Target_Sprite[" + std::to_string(n) + "]"; }

// Circle k's dip on both axes, started at `start`, on a screen whose design
// scale is `scale` (1 on 1024 x 768).
inline std::vector<Row> Dip_Of(int k, Action_Start start, engine::Vec2 scale = {1, 1}) {
    const Scale rest{scale.x, scale.y};
    return Pulse_Rows(Circle_Name(k), start, {kDip_Leg, rest, {kDip * rest.x, kDip * rest.y}, rest});
}

// The round-end fade of the circles, the target and the numbers `numbers`,
// started at `start`.
inline std::vector<Row> Round_End_Fades(Action_Start start, int target, const std::vector<int>& numbers) {
    std::vector<std::string> nodes{Target_Name(target)};
    for (const int n : numbers) nodes.push_back(Number_Name(n));
    for (int k = 1; k <= 4; ++k) nodes.push_back(Circle_Name(k));
    std::vector<Row> fades;
    for (const std::string& node : nodes) {
        fades = Joined({fades, Move_Rows(node, Property::Opacity, start, kFade_Out, 255, 0)});
    }
    return fades;
}

// The pictures of circles 1 to 4 in a dump.
inline std::vector<std::string> Circle_Images(const Value& dump) {
    std::vector<std::string> images;
    for (int k = 1; k <= 4; ++k) images.push_back(test_support::Node(dump, Circle_Name(k))["image"].string());
    return images;
}

}  // namespace make_the_sum_test
