/*
 * Renders one layer in steps of 32 samples and adds them to a sum that other layers may share.
 * AddStep moves the clock, takes a raw wave from Oscillate, passes it through Filtered if there
 * are filters, and fades it from the last level to the new one. Level and Now read that clock, so
 * it has to move first. Phases, filter memories and level carry over from call to call, so no step
 * may be skipped or repeated.
 */
#include "art/sound/synth/LayerPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Math.h"

namespace art::synth {
namespace {

constexpr float kStepSeconds = float(LayerPlayer::kStep) / kSampleRate;

float Sine(float turns) { return std::sin(2 * kPi * turns); }

// Dropping the whole part keeps the phase below 1: 0.9 plus 0.3 gives 0.2. This relies on turns
// not being negative.
float Advanced(float phase, float turns) {
    phase += turns;
    return phase - static_cast<int>(phase);
}

// Its jump is rounded over a sample on either side, which keeps high notes free of aliasing.
float Saw(float phase, float turnsPerSample) {
    // At phase 0.05 and 0.1 turns a sample, afterJump is 0.5, which lifts the plain -0.9 to -0.65.
    const float afterJump = std::max(0.f, 1 - phase / turnsPerSample);
    const float beforeJump = std::max(0.f, 1 - (1 - phase) / turnsPerSample);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

}  // namespace

// The squares of the two gains add up to 2, which keeps the power equal across the field. The pan
// has to stay between -1 and 1, even after At has added to it, or a root turns NaN.
LayerPlayer::LayerPlayer(Layer played, std::uint64_t noiseSeed)
    : layer(std::move(played)),
      noise(noiseSeed),
      memories(layer.filters.size()),
      panning{std::sqrt(1 - layer.pan), std::sqrt(1 + layer.pan)},
      time(-layer.at) {}

void LayerPlayer::AddStep(std::span<StereoSample, kStep> sum) {
    time += kStepSeconds;
    if (time <= 0) return;

    const Step samples = layer.filters.empty() ? Oscillate() : Filtered(Oscillate());
    // The last sample of a step reaches the new level exactly and the next step goes on from
    // there. In the final step the level falls to zero before HasEnded turns true.
    const float from = std::exchange(level, Level());
    for (int i = 0; i < kStep; ++i) sum[i] += panning * (samples[i] * Lerp(from, level, (i + 1.f) / kStep));
}

LayerPlayer::Step LayerPlayer::Oscillate() {
    Step samples;
    if (layer.wave == Wave::Noise) {
        for (float& sample : samples) sample = noise.Range(-1.f, 1.f);
        return samples;
    }

    const float semitones = layer.vibrato.depth * Sine(layer.vibrato.hertz * time);
    const float turns = Now(layer.pitch) * std::exp2(semitones / 12) / kSampleRate;
    const float bend = layer.overtones.depth * std::exp2(-time / layer.overtones.halfLife) / (2 * kPi);
    for (float& sample : samples) {
        switch (layer.wave) {
            case Wave::Triangle: sample = 1 - 4 * std::abs(phase - 0.5f); break;
            // Two saws half a turn apart: at phase 0.25 this is -0.5 - 0.5 = -1, and both edges
            // come out rounded.
            case Wave::Square: sample = Saw(phase, turns) - Saw(Advanced(phase, 0.5f), turns); break;
            case Wave::Saw: sample = Saw(phase, turns); break;
            default: sample = Sine(bend > 1e-4f ? phase + bend * Sine(overtonePhase) : phase);
        }
        phase = Advanced(phase, turns);
        // Rounding would let the two phases drift apart, and the tone with them, so whole ratios are locked.
        const float ratio = layer.overtones.ratio;
        overtonePhase = ratio == std::floor(ratio) ? phase * ratio : Advanced(overtonePhase, turns * ratio);
    }
    return samples;
}

// State-variable filters, which stay stable however fast they are swept.
LayerPlayer::Step LayerPlayer::Filtered(const Step& input) {
    Step output{};
    for (std::size_t index = 0; index < memories.size(); ++index) {
        const Filter& filter = layer.filters[index];
        FilterMemory& memory = memories[index];
        // The tangent runs to infinity at half the sample rate, hence the cap at 0.45.
        const float tuning = std::tan(kPi * std::min(Now(filter.hertz) / kSampleRate, 0.45f));
        const float damping = 1 / filter.sharpness;
        const float scale = 1 / (1 + tuning * (tuning + damping));
        for (int i = 0; i < kStep; ++i) {
            const float high = (input[i] - (damping + tuning) * memory.band - memory.low) * scale;
            const float band = memory.band + tuning * high;
            const float low = memory.low + tuning * band;
            memory = {2 * band - memory.band, 2 * low - memory.low};
            // The array has to follow the order of Filter::Pass. The damping brings the band to a
            // gain of 1 at its centre, whatever the sharpness.
            output[i] += filter.level * std::array{low, band * damping, high}[static_cast<int>(filter.pass)];
        }
    }
    return output;
}

float LayerPlayer::Level() const {
    const Envelope& shape = layer.shape;
    const float rise = glm::smoothstep(0.f, shape.attack, time);
    const float decay = std::exp2(-std::max(0.f, time - shape.attack) / shape.halfLife);
    const float fall = glm::smoothstep(0.f, shape.release, shape.seconds - time);
    // The quarter turn starts the tremolo at full level; a depth of 0.4 then swings between 1 and
    // 0.6.
    const float dip = layer.tremolo.depth * (1 - Sine(layer.tremolo.hertz * time + 0.25f)) / 2;
    return layer.level * rise * decay * fall * (1 - dip);
}

float LayerPlayer::Now(const Glide& glide) const {
    if (glide.size() == 1) return glide.front();
    const float position = Clamp01(time / layer.shape.seconds) * (glide.size() - 1);
    // At the end of the layer position is size - 1, and the cap keeps from + 1 inside the glide.
    const std::size_t from = std::min(static_cast<std::size_t>(position), glide.size() - 2);
    // Equal times give equal ratios, so halfway from 200 to 800 is 400. A zero in the glide would
    // break this.
    return glide[from] * std::pow(glide[from + 1] / glide[from], position - from);
}

}  // namespace art::synth
