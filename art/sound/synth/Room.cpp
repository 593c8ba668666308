#include "art/sound/synth/Room.h"

#include <cmath>

namespace art::synth {
namespace {

// In samples. Primes, so that no two echoes keep falling together.
constexpr std::array kLengths{887, 1109, 1361, 1579, 1831, 2083, 2411, 2753};
constexpr float kTrebleKept = 0.55f;
// A constant far below hearing, which keeps dying echoes out of the slow denormal numbers.
constexpr float kFloor = 1e-15f;

}  // namespace

Room::Room() {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].samples.resize(kLengths[i]);
        lines[i].feedback = std::pow(0.001f, kLengths[i] / (kRingSeconds * kSampleRate));
    }
}

StereoSample Room::Echo(StereoSample dry) {
    float total = 0;
    for (Line& line : lines) {
        line.dulled += (line.samples[line.cursor] - line.dulled) * kTrebleKept;
        total += line.dulled;
    }

    StereoSample wet;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        const bool left = i % 2 == 0;
        (left ? wet.left : wet.right) += i % 4 < 2 ? line.dulled : -line.dulled;
        const float scattered = line.dulled - total * 2 / lines.size();
        line.samples[line.cursor] = (left ? dry.left : dry.right) + scattered * line.feedback + kFloor;
        if (++line.cursor == line.samples.size()) line.cursor = 0;
    }
    return wet * 0.25f;
}

}  // namespace art::synth
