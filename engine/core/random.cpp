/*
 * Hands out 32-bit random values, first the queued ones in the order they were queued, then those
 * of a Mersenne Twister. The functions share one source built on first use and take no lock, so
 * they must not run on several threads at once.
 */
#include "engine/core/random.h"

#include <random>
#include <vector>

namespace engine {
namespace {

// Queued results are read from `head`; the buffer is emptied (keeping its
// capacity) once drained, so steady use allocates nothing.
struct RandomSource {
    std::mt19937 generator = seeded();
    std::vector<std::uint32_t> queued;
    std::size_t head = 0;

    static std::mt19937 seeded() {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937(seed);
    }
};

RandomSource& source() {
    static RandomSource instance;
    return instance;
}

}  // namespace

std::uint32_t random32() {
    RandomSource& s = source();
    if (s.head < s.queued.size()) {
        const std::uint32_t value = s.queued[s.head++];
        if (s.head == s.queued.size()) {
            s.queued.clear();
            s.head = 0;
        }
        return value;
    }
    return static_cast<std::uint32_t>(s.generator());
}

void queueRandom(std::uint32_t value) { source().queued.push_back(value); }

void clearQueuedRandom() {
    source().queued.clear();
    source().head = 0;
}

// Queued values stay in place and are still handed out before the reseeded generator is asked.
void seedRandom(std::uint32_t seed) { source().generator.seed(seed); }

// Entries before `head` are spent: three queued and one drawn leaves 3 - 1 = 2.
std::size_t queuedRandomCount() { return source().queued.size() - source().head; }

}  // namespace engine
