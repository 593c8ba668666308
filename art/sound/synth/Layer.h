#pragma once

#include <cmath>
#include <vector>

namespace art::synth {

// Frequencies in hertz, spread evenly over a layer's length and joined by glides. One value holds throughout.
using Glide = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// In seconds. It starts and ends at zero whatever its numbers, so no layer can click.
struct Envelope {
    float seconds = 1;
    float attack = 0.002f;
    float halfLife = INFINITY;
    float release = 0.02f;
};

// A second sine, at `ratio` times the pitch, that bends a sine's phase: whole ratios give tines and strings, others
// bells.
struct Overtones {
    float ratio = 1;
    float depth = 0;  // Radians.
    float halfLife = INFINITY;
};

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

struct Filter {
    enum class Pass { Low, Band, High };

    Pass pass;
    Glide hertz;
    float sharpness;
    float level = 1;
};

inline Filter LowPass(Glide hertz, float sharpness = 0.7f) { return {Filter::Pass::Low, std::move(hertz), sharpness}; }
inline Filter HighPass(Glide hertz) { return {Filter::Pass::High, std::move(hertz), 0.7f}; }
inline Filter BandPass(Glide hertz, float sharpness = 1, float level = 1) {
    return {Filter::Pass::Band, std::move(hertz), sharpness, level};
}

// One oscillator with its shape in time. Every sound and every note is a few of these.
struct Layer {
    float at = 0;  // Seconds into the score.
    Wave wave = Wave::Sine;
    Glide pitch;
    Envelope shape;
    float level = 1;
    Overtones overtones;
    std::vector<Filter> filters;  // Side by side, and added up.
    Wobble vibrato;               // Its depth is in semitones.
    Wobble tremolo;               // Its depth is a share of the level.
    float pan = 0;                // From -1, left, to 1.
};

using Score = std::vector<Layer>;

inline Score& operator+=(Score& score, Score more) {
    for (Layer& layer : more) score.push_back(std::move(layer));
    return score;
}

inline Score operator+(Score score, Score more) { return std::move(score += std::move(more)); }

// The score, moved later and scaled.
inline Score At(float seconds, Score score, float level = 1, float pan = 0) {
    for (Layer& layer : score) {
        layer.at += seconds;
        layer.level *= level;
        layer.pan += pan;
    }
    return score;
}

}  // namespace art::synth
