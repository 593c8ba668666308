#pragma once

#include <cstdint>
#include <iterator>

// A small random generator that gives the same numbers for the same seed on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state(seed) {}

    // In 0..1, both ends included.
    float Value();
    // Both ends included.
    float Range(float min, float max);
    // `end` is excluded; an empty range gives `min`.
    int Range(int min, int end);

    // The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

// The run's generator, seeded by the host: every draw that can change what happens.
Rng& Random();
// For what only shows, such as particles, so that drawing more or less never changes a run.
Rng& CosmeticRandom();
