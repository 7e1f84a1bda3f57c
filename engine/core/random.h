#pragma once
// The game's random sources. random32() stands for the C library's arc4random:
// a uniform 32-bit value. Tests and scripted runs can queue the next results;
// when the queue runs out the real source is used again. The C library's rand
// is used by the game directly and never seeded.

#include <cstddef>
#include <cstdint>

namespace engine {

std::uint32_t random32();
void queueRandom(std::uint32_t value);
void clearQueuedRandom();
// Restarts the real source from `seed`, so a run that outlasts its queued
// draws still plays the same every time (tests that compare whole runs).
void seedRandom(std::uint32_t seed);
std::size_t queuedRandomCount();

}  // namespace engine
