/*
 * Turns uneven wall-clock time into whole fixed steps, carrying the remainder in the caller's
 * accumulator from call to call.
 */
#include "engine/sdl/pacing.h"

#include <cmath>

namespace engine::sdl {

int stepsToRun(double elapsed, double& accumulator, double step, int cap) {
    if (elapsed > 0) accumulator += elapsed;
    if (step <= 0 || accumulator < step) return 0;
    // With a step of 0.25 and 0.6 accumulated, two steps are due and 0.1 stays. The count is
    // compared with the cap while still a double, so a huge stall never reaches the cast to int.
    const double due = std::floor(accumulator / step);
    if (due > cap) {
        accumulator = std::fmod(accumulator, step);
        return cap;
    }
    accumulator -= due * step;
    return static_cast<int>(due);
}

}  // namespace engine::sdl
