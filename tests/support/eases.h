#pragma once
// The eases the game's moves use, written here from their textbook formulas
// (progress t from 0 to 1 in, eased progress out), so that timeline tests
// compute the value a move should have inside its run without asking the
// engine, and a changed ease or time shows.

namespace test_support {

using Ease = double (*)(double);

// A move without an ease, for rows written like the eased ones.
inline double Linear(double t) { return t; }

// The overshoot of the back eases.
inline constexpr double kBack_Overshoot = 1.70158;

inline double Back_In(double t) { return t * t * ((kBack_Overshoot + 1) * t - kBack_Overshoot); }

inline double Back_In_Out(double t) {
    const double s = kBack_Overshoot * 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

inline double Bounce_Out(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// The value a move from `from` to `to` has at eased progress `p`.
inline double Between(double from, double to, double p) { return from + (to - from) * p; }

}  // namespace test_support
