#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

// A float, a vector or a colour kept in small integers, to the nearest step and within their range. Meshes are most of
// the game's own memory, and a float is far more than most of their numbers need.
template <class T, class Integer, int StepsPerUnit>
class Packed {
public:
    Packed(const T& value = {}) {
        constexpr float kLeast = std::numeric_limits<Integer>::min(), kMost = std::numeric_limits<Integer>::max();
        Floats numbers;
        std::memcpy(numbers.data(), static_cast<const void*>(&value), sizeof value);
        std::ranges::transform(numbers, steps.begin(), [&](float number) {
            return static_cast<Integer>(std::clamp(number * StepsPerUnit + (number < 0 ? -0.5f : 0.5f), kLeast, kMost));
        });
    }

    T operator*() const {
        Floats numbers;
        std::ranges::transform(steps, numbers.begin(), [](Integer step) { return step * (1.f / StepsPerUnit); });
        T value;
        std::memcpy(static_cast<void*>(&value), numbers.data(), sizeof value);
        return value;
    }

private:
    static constexpr std::size_t kCount = sizeof(T) / sizeof(float);  // NOLINT(bugprone-sizeof-expression)
    using Floats = std::array<float, kCount>;

    std::array<Integer, kCount> steps;
};
