#pragma once
// Fixed-step pacing of the desktop loop against the wall clock.

namespace engine::sdl {

// Adds `elapsed` wall-clock seconds to `accumulator` and returns how many
// fixed steps of `step` seconds are due. After a stall at most `cap` steps
// run; the time beyond them is dropped (the part of a step left over is
// kept, so the phase holds). A negative elapsed time counts as none.
int stepsToRun(double elapsed, double& accumulator, double step, int cap);

// Steps that one pass of the desktop loop runs at most.
inline constexpr int kMaxStepsPerPass = 8;

}  // namespace engine::sdl
