/*
 * Models each instrument as one or two layers, or three for the vibes, with the frequencies of
 * partials and filters mostly given as multiples of the note's pitch. The pitched ones share one
 * signature, so they can be handed to Play and Strike or used as a section's lead. Most of them
 * treat `seconds` as the written length and add a tail of their own, so successive notes overlap a
 * little. The drums that a groove names take no arguments, because Band.cpp calls them through a
 * plain function pointer.
 */
#include "art/sound/Instruments.h"

namespace art::synth {

using enum Wave;

// A tuned bar has its first overtone two octaves up, and its second near the tenth harmonic.
Score Vibes(float hertz, float seconds) {
    // The extra time equals the fade of 0.25 s, so the note begins to fade just as its written
    // length is over.
    const float ring = seconds + 0.25f;
    return {
        {.pitch = {hertz}, .shape = {ring, 0.003f, 0.6f, 0.25f}, .level = 0.9f, .tremolo = {5.2f, 0.35f}},
        {.pitch = {hertz * 4}, .shape = {ring, 0.002f, 0.11f, 0.25f}, .level = 0.22f},
        {.pitch = {hertz * 10}, .shape = {0.1f, 0.001f, 0.014f}, .level = 0.05f},
    };
}

// The length is accepted to match the other instruments but not used: a struck bar rings for 0.4 s
// however long the note is.
Score Marimba(float hertz, float /*seconds*/) {
    return {
        {.pitch = {hertz}, .shape = {0.4f, 0.002f, 0.06f, 0.1f}},
        {.pitch = {hertz * 4}, .shape = {0.12f, 0.001f, 0.016f}, .level = 0.35f},
    };
}

Score Chime(float hertz, float seconds) {
    // The decay grows with the note too: one of 0.085 s rings for 0.535 s and decays over 0.107 s.
    const float ring = seconds + 0.45f;
    return {
        {.pitch = {hertz}, .shape = {ring, 0.002f, ring / 5, 0.2f}, .level = 0.8f},
        {.pitch = {hertz * 2.76f}, .shape = {0.3f, 0.001f, 0.04f, 0.1f}, .level = 0.22f},
    };
}

Score ElectricPiano(float hertz, float seconds) {
    return {
        {.pitch = {hertz},
         .shape = {seconds + 0.1f, 0.004f, 0.8f, 0.12f},
         .level = 0.8f,
         .overtones = {1, 1.3f, 0.45f},
         .tremolo = {4.2f, 0.2f}},
        {.pitch = {hertz * 7}, .shape = {0.18f, 0.001f, 0.03f}, .level = 0.07f},
    };
}

Score Guitar(float hertz, float seconds) {
    // The filter closes from 7 to 1.8 times the pitch, so the pluck is bright and the string dulls
    // as it rings. At 220 Hz that is from 1540 down to 396 Hz.
    return {{.wave = Saw,
             .pitch = {hertz},
             .shape = {seconds + 0.07f, 0.004f, 0.28f, 0.08f},
             .level = 1.2f,
             .filters = {LowPass({hertz * 7, hertz * 3, hertz * 2.2f, hertz * 1.8f})}}};
}

// The overtones carry the line on loudspeakers too small for its root.
Score UprightBass(float hertz, float seconds) {
    return {
        {.pitch = {hertz}, .shape = {seconds + 0.03f, 0.007f, 0.42f, 0.07f}, .overtones = {1, 1.1f, 0.3f}},
        {.wave = Saw,
         .pitch = {hertz},
         .shape = {0.22f, 0.004f, 0.07f, 0.08f},
         .level = 0.4f,
         .filters = {BandPass({800, 350})}},
    };
}

Score Flute(float hertz, float seconds) {
    // Tone and breath noise share the envelope, so neither is left sounding without the other.
    const Envelope breath{seconds + 0.04f, 0.045f, 1.6f, 0.09f};
    return {
        {.pitch = {hertz}, .shape = breath, .level = 0.7f, .overtones = {1, 0.55f}, .vibrato = {5, 0.1f}},
        {.wave = Noise, .shape = breath, .level = 0.16f, .filters = {BandPass({hertz * 2}, 5)}},
    };
}

Score MutedTrumpet(float hertz, float seconds) {
    // The filter opens from 1.6 to 3.6 times the pitch and closes again, which gives each note its
    // small "wah".
    return {{.wave = Saw,
             .pitch = {hertz},
             .shape = {seconds + 0.02f, 0.022f, 0.8f, 0.06f},
             .level = 0.85f,
             .filters = {LowPass({hertz * 1.6f, hertz * 3.6f, hertz * 3, hertz * 2.4f, hertz * 1.8f}, 1.6f)},
             .vibrato = {5.5f, 0.09f}}};
}

Score Kick() { return {{.pitch = {105, 56, 48, 45}, .shape = {0.2f, 0.003f, 0.045f, 0.06f}}}; }

Score BrushTap() {
    return {
        {.wave = Noise, .shape = {0.2f, 0.004f, 0.032f, 0.06f}, .filters = {BandPass({3600, 2600}, 0.7f)}},
        {.pitch = {205, 180}, .shape = {0.09f, 0.002f, 0.018f}, .level = 0.2f},
    };
}

// Rise and fall add up to the whole 1.2 times `seconds`. Swept once a beat of 0.5 s, a stroke
// lasts 0.6 s and is still fading for 0.1 s when the next begins.
Score BrushSweep(float seconds) {
    return {{.wave = Noise,
             .shape = {seconds * 1.2f, seconds * 0.5f, INFINITY, seconds * 0.7f},
             .filters = {BandPass({2800, 4600, 3200}, 0.9f)}}};
}

Score HiHat() { return {{.wave = Noise, .shape = {0.07f, 0.002f, 0.012f}, .filters = {BandPass({7800}, 1.4f)}}}; }

// Narrow bands of noise give the wash, and the tone's overtone at 1.41 times its pitch keeps it
// from sounding like a note.
Score Ride() {
    return {
        {.wave = Noise,
         .shape = {0.7f, 0.001f, 0.12f, 0.25f},
         .filters = {BandPass({5300}, 9), BandPass({7450}, 7), BandPass({10400}, 3, 0.6f)}},
        {.pitch = {3130}, .shape = {0.3f, 0.001f, 0.05f, 0.1f}, .level = 0.1f, .overtones = {1.41f, 1.8f}},
    };
}

Score RimClick() {
    return {
        {.pitch = {470}, .shape = {0.07f, 0.001f, 0.011f}, .level = 0.6f, .overtones = {3.4f, 1.6f, 0.012f}},
        {.wave = Noise, .shape = {0.04f, 0.001f, 0.005f}, .filters = {BandPass({2300}, 2)}},
    };
}

Score Shaker() { return {{.wave = Noise, .shape = {0.11f, 0.018f, 0.018f}, .filters = {BandPass({6500}, 1.6f)}}}; }

// The peak comes `riseSeconds` after the start, so a caller starts the swell that much ahead of
// the beat it leads to.
Score CymbalSwell(float riseSeconds) {
    return {{.wave = Noise,
             .shape = {riseSeconds + 1.2f, riseSeconds, 0.22f, 0.4f},
             .filters = {BandPass({5000, 8000, 7000}, 1.2f)}}};
}

}  // namespace art::synth
