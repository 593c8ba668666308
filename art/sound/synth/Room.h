#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art::synth {

// The reverberation of a carpeted lobby: eight echoes that feed each other and lose their treble on every round.
class Room {
public:
    // By now the echoes have fallen by 60 dB.
    static constexpr float kRingSeconds = 1.2f;

    Room();

    StereoSample Echo(StereoSample dry);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t cursor = 0;
        float feedback = 0, dulled = 0;
    };

    std::array<Line, 8> lines;
};

}  // namespace art::synth
