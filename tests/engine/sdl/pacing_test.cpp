// The desktop loop's fixed-step pacing.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdl/pacing.h"

namespace {

using engine::sdl::kMaxStepsPerPass;
using engine::sdl::stepsToRun;

constexpr double kStep = 1.0 / 60.0;

TEST(SdlPacing, StepsFollowTheWallClock) {
    const struct {
        double elapsed;
        double carried;
        int steps;
        double left;
    } cases[] = {
        {0, 0, 0, 0},
        {kStep * 0.5, 0, 0, kStep * 0.5},
        {kStep * 0.5, kStep * 0.5, 1, 0},
        {kStep, 0, 1, 0},
        {kStep * 2.25, 0, 2, kStep * 0.25},
        {kStep * 8, 0, 8, 0},
        {-1, kStep * 0.5, 0, kStep * 0.5},  // a clock that went back adds nothing
    };
    for (const auto& c : cases) {
        double accumulator = c.carried;
        EXPECT_EQ(stepsToRun(c.elapsed, accumulator, kStep, kMaxStepsPerPass), c.steps) << c.elapsed;
        EXPECT_NEAR(accumulator, c.left, 1e-9) << c.elapsed;
    }
}

TEST(SdlPacing, AStallRunsAtMostTheCapAndDropsTheRest) {
    double accumulator = 0;
    // Two seconds stalled: eight steps, then the clock carries on as normal.
    EXPECT_EQ(stepsToRun(2.0 + kStep * 0.25, accumulator, kStep, kMaxStepsPerPass), kMaxStepsPerPass);
    EXPECT_LT(accumulator, kStep);
    EXPECT_NEAR(accumulator, kStep * 0.25, 1e-9);
    EXPECT_EQ(stepsToRun(kStep * 0.75, accumulator, kStep, kMaxStepsPerPass), 1);
    EXPECT_EQ(stepsToRun(kStep * 0.5, accumulator, kStep, kMaxStepsPerPass), 0);
}

TEST(SdlPacing, OverTimeTheStepsMatchTheClock) {
    // Uneven passes adding up to one second give one second of steps
    // (binary fractions, so the sums are exact).
    const double step = 1.0 / 64;
    const double passes[] = {5.0 / 1024, 21.0 / 1024, 16.0 / 1024, 34.0 / 1024, 1.0 / 1024, 19.0 / 1024};
    double accumulator = 0;
    double total = 0;
    int steps = 0;
    for (int i = 0; total < 1.0; ++i) {
        const double elapsed = std::min(passes[i % 6], 1.0 - total);
        total += elapsed;
        steps += stepsToRun(elapsed, accumulator, step, kMaxStepsPerPass);
    }
    EXPECT_EQ(steps, 64);
    EXPECT_EQ(accumulator, 0);
}

}  // namespace
