#pragma once

#include <array>

#include "art/sound/synth/Layer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace art::synth {

// Turns one layer into samples. Envelopes, glides and wobbles are worked out once a step, not once a sample.
class LayerPlayer {
public:
    static constexpr int kStep = 32;

    LayerPlayer(Layer played, std::uint64_t noiseSeed);

    void AddStep(std::span<StereoSample, kStep> sum);
    bool HasEnded() const { return time >= layer.shape.seconds; }

private:
    using Step = std::array<float, kStep>;

    struct FilterMemory {
        float band = 0, low = 0;
    };

    Step Oscillate();
    Step Filtered(const Step& input);
    float Level() const;
    float Now(const Glide& glide) const;

    Layer layer;
    Rng noise;
    std::vector<FilterMemory> memories;
    StereoSample panning;
    float time;  // Negative until the layer begins.
    float phase = 0, overtonePhase = 0, level = 0;
};

}  // namespace art::synth
