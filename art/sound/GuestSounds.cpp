/*
 * Builds greetings, sneezes and cries of pain from syllables. Say turns a syllable into two
 * layers, voice and breath, that share one envelope and one set of moving filters. The words place
 * syllables along a timeline with At, and GuestSounds makes the man's and the woman's versions by
 * passing a different Speaker to mostly the same functions.
 */
#include "art/sound/Recipes.h"

// Cartoon speech: a buzzing throat and some breath, sent through the three resonances of a vowel.
namespace art::synth {
namespace {

struct Speaker {
    float hertz;
    float mouthScale;  // A smaller mouth has higher resonances.
};

constexpr Speaker kMan{128, 1}, kWoman{245, 1.18f};

using Vowel = std::array<float, 3>;
// The three resonances run from low to high, and Say hands them to its three filters in that
// order.
constexpr Vowel kAh{730, 1150, 2450}, kEh{540, 1800, 2480}, kEe{290, 2250, 3000};
constexpr Vowel kOh{500, 860, 2400}, kOo{320, 800, 2250}, kEl{340, 1150, 2800};

// A vowel given twice running keeps the mouth still for that stretch.
struct Syllable {
    std::vector<Vowel> vowels;  // The mouth moves through these.
    Glide tune;                 // Multiples of the speaker's pitch.
    float seconds;
    float voice = 1, breath = 0.12f;
};

// The syllable is taken by value because its tune is turned into hertz in place: 1.1 for the man
// becomes 140.8 Hz. It needs at least one vowel, or the filters would have no frequency.
Score Say(Speaker speaker, Syllable syllable) {
    std::vector<Filter> mouth{BandPass({}, 5), BandPass({}, 8, -0.9f), BandPass({}, 10, 0.6f)};
    for (const Vowel& vowel : syllable.vowels) {
        // Each filter gathers its own resonance from all the vowels, so the three glide side by
        // side. The woman's first one for kAh is 730 * 1.18, about 861 Hz.
        for (std::size_t i = 0; i < vowel.size(); ++i) mouth[i].hertz.push_back(vowel[i] * speaker.mouthScale);
    }
    for (float& pitch : syllable.tune) pitch *= speaker.hertz;

    const Envelope shape{syllable.seconds, 0.025f, 0.6f, syllable.seconds * 0.4f};
    return {
        {.wave = Wave::Saw,
         .pitch = syllable.tune,
         .shape = shape,
         .level = syllable.voice,
         .filters = mouth,
         .vibrato = {7, 0.2f}},
        {.wave = Wave::Noise, .shape = shape, .level = 2 * syllable.breath, .filters = mouth},
    };
}

// With the voice at 0 the saw is silent and just the breath is heard. It lasts 0.08 s, and the
// words bring in their first vowel at 0.05 s so that the two run together.
Score Aitch(Speaker speaker, Vowel vowel) { return Say(speaker, {{vowel}, {1}, 0.08f, 0, 0.4f}); }

// "Hello there."
Score Hello(Speaker speaker) {
    return Aitch(speaker, kEh) + At(0.05f, Say(speaker, {{kEh, kEh, kEl}, {1.1f, 1.2f}, 0.15f})) +
           At(0.17f, Say(speaker, {{kEl, kOh, kOh, kOo}, {1.35f, 1.6f, 1.45f}, 0.24f})) +
           At(0.43f, Say(speaker, {{kEl, kEh, kEh, kAh}, {1.15f, 1, 0.92f, 1.05f}, 0.28f}));
}

// "Hiya!"
Score Hiya(Speaker speaker) {
    return Aitch(speaker, kAh) + At(0.05f, Say(speaker, {{kAh, kAh, kEh, kEe}, {1.2f, 1.55f, 1.6f}, 0.25f})) +
           At(0.26f, Say(speaker, {{kEe, kAh, kAh, kAh}, {1.3f, 1.15f, 1.2f}, 0.32f}));
}

// "Ah... ah... choo!", the higher the smaller.
Score Sneeze(Speaker speaker, int gasps, float height, Vowel ending) {
    constexpr float kGaspSeconds = 0.24f;
    Score score;
    for (int gasp = 0; gasp < gasps; ++gasp) {
        const float from = height * (1.15f + 0.25f * gasp);
        score += At(gasp * kGaspSeconds, Say(speaker, {{kEh, kAh}, {from, from * 1.3f}, 0.19f, 0.45f, 0.35f}));
    }
    const Score burst{{.wave = Wave::Noise,
                       .shape = {0.2f, 0.006f, 0.06f, 0.08f},
                       .level = 1.1f,
                       .filters = {BandPass({3300 * speaker.mouthScale, 2500}, 2), BandPass({6000}, 1.5f, 0.5f)}}};
    const Score cry = Say(speaker, {{kEe, ending, ending}, {2.1f * height, 1.6f * height, height}, 0.3f, 0.9f, 0.3f});
    return score + At(gasps * kGaspSeconds + 0.03f, burst + At(0.08f, cry));
}

Score Ow(Speaker speaker) { return Say(speaker, {{kAh, kAh, kOh, kOo}, {1.6f, 2.1f, 1.7f, 1.2f}, 0.4f}); }

Score Ouch(Speaker speaker) {
    // The voice stops at 0.24 s and the hiss of the "ch" starts at 0.27 s. The short silence
    // between them is the stop of the consonant.
    return Say(speaker, {{kAh, kAh, kOo}, {1.9f, 2.2f, 1.5f}, 0.24f}) +
           Score{{.at = 0.27f,
                  .wave = Wave::Noise,
                  .shape = {0.15f, 0.006f, 0.05f, 0.06f},
                  .level = 0.4f,
                  .filters = {BandPass({3400 * speaker.mouthScale}, 2)}}};
}

Score Yipe(Speaker speaker) { return Say(speaker, {{kEe, kAh, kAh, kEe}, {1.5f, 2.3f, 2.7f, 2.4f}, 0.3f}); }

Piece Spoken(Score score) { return Once(std::move(score), 0.1f); }

}  // namespace

std::vector<Recipe> GuestSounds() {
    return {
        {Sound::MaleGreeting, -7, Spoken(Hello(kMan))},
        {Sound::FemaleGreeting, -8, Spoken(Hiya(kWoman))},
        {Sound::MaleSneeze1, -9, Spoken(Sneeze(kMan, 1, 1, kOo))},
        {Sound::MaleSneeze2, -8, Spoken(Sneeze(kMan, 2, 0.9f, kOh))},
        {Sound::MaleSneeze3, -9, Spoken(Sneeze(kMan, 1, 1.2f, kAh))},
        {Sound::FemaleSneeze1, -10, Spoken(Sneeze(kWoman, 1, 1, kOo))},
        {Sound::FemaleSneeze2, -11, Spoken(Sneeze(kWoman, 2, 0.9f, kOh))},
        {Sound::FemaleSneeze3, -9, Spoken(Sneeze(kWoman, 1, 1.2f, kEe))},
        {Sound::MaleOuch1, -5, Spoken(Ow(kMan))},
        {Sound::MaleOuch2, -5, Spoken(Ouch(kMan))},
        {Sound::MaleOuch3, -6, Spoken(Yipe(kMan))},
        {Sound::FemaleOuch1, -7, Spoken(Ow(kWoman))},
        {Sound::FemaleOuch2, -5, Spoken(Ouch(kWoman))},
        {Sound::FemaleOuch3, -8, Spoken(Yipe(kWoman))},
    };
}

}  // namespace art::synth
