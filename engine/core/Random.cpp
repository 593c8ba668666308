/*
 * Provides the run's two random streams, both derived from the host's seed. They have separate
 * states, so draws for cosmetic use leave the sequence for play unchanged.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"

namespace {

struct Generators {
    Rng play{Host::Current().Seed()};
    Rng cosmetic{~Host::Current().Seed()};
};

}  // namespace

// SplitMix64. The standard library's distributions differ between its implementations.
std::uint32_t Rng::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return (mixed ^ mixed >> 31) >> 32;
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes 1 itself
// possible.
float Rng::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

int Rng::Range(int min, int end) {
    if (end <= min) return min;
    const std::uint64_t count = std::int64_t{end} - min;
    // Scales 32 random bits to the count: for 0 to 6, a draw of 0x80000000 gives 3. The end is
    // never returned.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

Rng& Random() { return PerRun<Generators>().play; }
Rng& CosmeticRandom() { return PerRun<Generators>().cosmetic; }
