/*
 * Builds the sounds of the tools, from short handling noises to an explosion, and two loops. The
 * single sounds are wrapped with Once, which takes their length from the last layer to end. The
 * loops use Every with a fixed length and share one envelope that is slightly longer, so that
 * successive rounds cross-fade.
 */
#include "art/sound/Foley.h"
#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

namespace art::synth {
namespace {

using enum Wave;

// A round starts each second but sounds for 1.04 s. Its last 0.04 s fade out while the next round
// fades in over the same time, so changing either number here keeps the two fades matched.
constexpr float kLoopSeconds = 1, kLoopOverlap = 0.04f;
constexpr Envelope kLoopRound{kLoopSeconds + kLoopOverlap, kLoopOverlap, INFINITY, kLoopOverlap};

Score ToolPickUp() {
    return At(0, Click(1900), 0.6f) + At(0, Rustle({900, 2400}, 0.13f, 35), 0.35f) +
           At(0.06f, Pop(330, 640, 0.1f), 0.8f);
}

// Both tones last 0.8 s and climb to a steady pitch, 220 and 1760 Hz, three octaves apart.
Score XRayOn() {
    return At(0, Click(2400), 0.6f) + Score{{.wave = Saw,
                                             .pitch = {70, 180, 220, 220},
                                             .shape = {0.8f, 0.1f, 0.6f, 0.35f},
                                             .level = 0.5f,
                                             .filters = {LowPass({300, 2600, 1400}, 4)},
                                             .tremolo = {24, 0.35f}},
                                            {.pitch = {440, 1500, 1760, 1760},
                                             .shape = {0.8f, 0.3f, 0.3f, 0.3f},
                                             .level = 0.2f,
                                             .vibrato = {11, 0.4f}}};
}

Score ItemTaken() { return At(0, Pop(300, 900), 0.8f) + At(0.05f, Play(Marimba, "A5 E6", 0.07f), 0.7f); }

Score Spray() {
    return {{.wave = Noise, .shape = kLoopRound, .filters = {BandPass({5600}, 1.6f), BandPass({2900}, 3, 0.4f)}}};
}

// The second line starts with a rest, so its notes fall into the gaps of the first. Together they
// give a note every 0.04 s, alternating between left and right.
Score Sparkle() {
    return At(0, Play(Chime, "E6 - B6 - G#6 - E7", 0.04f), 1, -0.4f) +
           At(0, Play(Chime, "- G#6 - E7 - B6 - G#7", 0.04f), 0.7f, 0.4f);
}

// A swish, and the needle left quivering.
Score NeedleJab() {
    // The click and the quivering tone both start at 0.08 s, just before the swish ends at 0.1 s;
    // they need to move together.
    return At(0, Whoosh({1800, 5200}, 0.1f, 2.5f), 0.5f) + At(0.08f, Click(4200), 0.4f) +
           Score{{.at = 0.08f,
                  .wave = Triangle,
                  .pitch = {1250, 1500},
                  .shape = {0.3f, 0.002f, 0.06f, 0.1f},
                  .vibrato = {26, 1.4f}}};
}

// The neck of a balloon, squealing and then flapping.
Score Deflate() {
    // Squeal and hiss share this envelope, so the air runs out of both at once.
    const Envelope breath{0.95f, 0.02f, 0.9f, 0.2f};
    return At(0, Pop(700, 260, 0.06f), 0.8f) +
           Score{{.wave = Saw,
                  .pitch = {620, 520, 400, 250, 130, 70},
                  .shape = breath,
                  .filters = {BandPass({1900, 1300, 600}, 1.4f)},
                  .vibrato = {17, 1.1f},
                  .tremolo = {31, 0.5f}},
                 {.wave = Noise, .shape = breath, .level = 0.25f, .filters = {BandPass({4800, 2200})}}};
}

// There and back, and squeaky clean.
Score Wipe() {
    // The parts overlap by 0.01 s: the first stroke ends at 0.2 s and the second starts at 0.19 s,
    // and that one ends at 0.39 s with the squeak starting at 0.38 s.
    return Whoosh({900, 2100}, 0.2f) + At(0.19f, Whoosh({2000, 850}, 0.2f)) +
           Score{{.at = 0.38f,
                  .pitch = {1300, 2100, 1900},
                  .shape = {0.13f, 0.02f, INFINITY, 0.05f},
                  .level = 0.25f,
                  .overtones = {1, 0.8f},
                  .vibrato = {55, 0.5f}}};
}

Score Clothes() {
    return Rustle({500, 1900, 900}, 0.4f, 19) + At(0.33f, Puff({900, 400}, 0.14f), 0.7f) +
           At(0.36f, Play(Marimba, "C5 G5 C6", 0.06f), 0.4f);
}

Score Explosion() {
    Score score = Thump(130, 0.9f) + At(0, Puff({3800, 900}, 0.25f), 0.6f);
    // The rumble is laid down once for each side. Its flutter depends on the pan, 12 - 2.4 = 9.6
    // times a second on the left and 14.4 on the right, so the sides do not pulse together.
    for (const float pan : {-0.6f, 0.6f}) {
        score.push_back({.wave = Noise,
                         .shape = {1.9f, 0.005f, 0.3f, 0.7f},
                         .level = 2.4f,
                         .filters = {BandPass({900, 300, 170, 110, 80}, 0.7f)},
                         .tremolo = {12 + 4 * pan, 0.35f},
                         .pan = pan});
    }
    // The seed is fixed, so the debris falls the same way whenever the score is built.
    Rng debris(3);
    for (int piece = 0; piece < 9; ++piece) {
        const float late = debris.Range(0.f, 0.08f), hertz = debris.Range(900.f, 3000.f);
        // The last of the nine clicks has a level of 0.09 - 8 * 0.008 = 0.026. More than twelve
        // pieces would take the level below 0. The clicks are over by about 1.45 s, so the rumble
        // of 1.9 s still sets the length of the clip.
        score += At(0.45f + piece * 0.11f + late, Click(hertz), 0.09f - piece * 0.008f, piece % 2 ? 0.6f : -0.6f);
    }
    return score;
}

// Three bees. Whole numbers of hertz bring each round in nearly in phase with the one that is fading out.
Score Bees() {
    // The swerves and the tremolo, 4 a second faster, are whole numbers too, so they also complete
    // their cycles in one round. This holds for a loop of 1 s: in 1.5 s the bee at 221 Hz would
    // make 331.5 cycles and meet itself half a cycle off.
    const auto bee = [](float hertz, float swervesPerSecond, float pan) -> Score {
        return {{.wave = Saw,
                 .pitch = {hertz},
                 .shape = kLoopRound,
                 .filters = {BandPass({700}, 1.2f), BandPass({2300}, 3, 0.5f)},
                 .vibrato = {swervesPerSecond, 0.7f},
                 .tremolo = {swervesPerSecond + 4, 0.35f},
                 .pan = pan}};
    };
    return bee(196, 2, -0.5f) + bee(221, 3, 0.5f) + bee(243, 5, 0);
}

}  // namespace

// The two loops must go through Every. Once would make the round 1.04 s long, and the sound would
// dip to silence at each repeat instead of overlapping.
std::vector<Recipe> ToolSounds() {
    return {
        {Sound::ToolPickUp, -12, Once(ToolPickUp())},
        {Sound::ThrowWhoosh, -11, Once(Whoosh({350, 1700, 500}, 0.36f, 2.2f))},
        {Sound::XRayOn, -13, Once(XRayOn(), 0.15f)},
        {Sound::ItemTaken, -13, Once(ItemTaken(), 0.15f)},
        {Sound::SprayLoop, -20, Every(kLoopSeconds, Spray())},
        {Sound::Sparkle, -21, Once(Sparkle(), 0.45f)},
        {Sound::NeedleJab, -13, Once(NeedleJab())},
        {Sound::Deflate, -11, Once(Deflate(), 0.1f)},
        {Sound::Wipe, -12, Once(Wipe())},
        {Sound::Clothes, -13, Once(Clothes(), 0.1f)},
        {Sound::Explosion, -15, Once(Explosion(), 0.35f)},
        {Sound::BeeBuzzLoop, -20, Every(kLoopSeconds, Bees())},
    };
}

}  // namespace art::synth
