/*
 * Makes the basic noises as lists of one to three layers, each a tone or filtered noise with its
 * own envelope. Times and pitches are mostly fractions of the arguments, so a noise keeps its
 * character when it is made longer or higher.
 */
#include "art/sound/Foley.h"

namespace art::synth {

using enum Wave;

Score Click(float hertz) {
    return {
        {.wave = Noise, .shape = {0.035f, 0.001f, 0.004f, 0.01f}, .level = 2, .filters = {BandPass({hertz}, 2)}},
        {.pitch = {hertz * 0.45f}, .shape = {0.04f, 0.001f, 0.006f, 0.01f}, .level = 0.5f},
    };
}

// From 210 Hz the tone falls through 105 to 84 Hz, while a shorter burst of noise gives the blow
// its edge.
Score Thump(float hertz, float seconds) {
    return {
        {.pitch = {hertz, hertz * 0.5f, hertz * 0.4f},
         .shape = {seconds, 0.002f, seconds / 5, seconds / 3},
         .overtones = {2, 1, seconds / 6}},
        {.wave = Noise,
         .shape = {seconds / 2, 0.001f, seconds / 14},
         .level = 1.5f,
         .filters = {BandPass({hertz * 5, hertz * 2})}},
    };
}

Score Pop(float fromHertz, float toHertz, float seconds) {
    return {{.pitch = {fromHertz, toHertz}, .shape = {seconds, 0.003f, seconds / 3, seconds / 3}}};
}

// The rise takes 0.45 of the length and the fall 0.55, so there is no steady part between them.
Score Whoosh(Glide hertz, float seconds, float sharpness) {
    return {{.wave = Noise,
             .shape = {seconds, seconds * 0.45f, INFINITY, seconds * 0.55f},
             .level = 2,
             .filters = {BandPass(std::move(hertz), sharpness)}}};
}

Score Puff(Glide hertz, float seconds) {
    return {{.wave = Noise,
             .shape = {seconds, 0.008f, seconds / 5, seconds / 3},
             .level = 2.5f,
             .filters = {BandPass(std::move(hertz), 0.8f)}}};
}

Score Rustle(Glide hertz, float seconds, float flapsPerSecond) {
    Score rustle = Whoosh(std::move(hertz), seconds, 0.9f);
    // This relies on Whoosh returning a single layer; a second one would be left without the
    // flapping.
    rustle.front().tremolo = {flapsPerSecond, 0.75f};
    return rustle;
}

// The upper partials are not whole multiples of the pitch, which makes it ring like metal, and
// they die away sooner than the lowest.
Score Coin(float hertz) {
    return {
        {.pitch = {hertz}, .shape = {0.3f, 0.001f, 0.045f, 0.1f}, .level = 0.6f},
        {.pitch = {hertz * 1.72f}, .shape = {0.2f, 0.001f, 0.03f, 0.08f}, .level = 0.35f},
        {.pitch = {hertz * 2.33f}, .shape = {0.12f, 0.001f, 0.018f}, .level = 0.25f},
    };
}

Score Beep(float hertz, float seconds) {
    return {{.wave = Square,
             .pitch = {hertz},
             .shape = {seconds, 0.004f, INFINITY, 0.025f},
             .level = 0.5f,
             .filters = {LowPass({hertz * 3})}}};
}

}  // namespace art::synth
