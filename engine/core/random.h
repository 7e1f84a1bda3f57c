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
std::size_t queuedRandomCount();

}  // namespace engine
