/*
 * Builds the sounds of the desk and the luggage by laying short noises, instrument phrases and
 * hand-written layers over each other. At shifts a part in seconds and sets its level and pan, and
 * + merges the parts into one score. DeskSounds then pairs each finished score with its Sound, a
 * trim in decibels and, through Once, an amount of room.
 */
#include "art/sound/Foley.h"
#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

namespace art::synth {
namespace {

using enum Wave;

// Admit and Refuse both open with this and bring in their notes 0.04 s later, so the two verdicts
// differ in the tune alone.
Score Stamp() { return At(0, Thump(190, 0.14f), 0.7f) + At(0, Click(1700), 0.4f); }

Score Admit() { return Stamp() + At(0.04f, Play(Chime, "G5 C6 E6 . . .", 0.085f), 0.7f); }

// The same falling phrase is played twice at once, an octave apart.
Score Refuse() {
    return Stamp() + At(0.04f, Play(Beep, "Eb4 - Bb3 . . .", 0.075f) + Play(Beep, "Eb3 - Bb2 . . .", 0.075f));
}

// Two saws a little out of tune make the rasp.
Score Buzzer() {
    Score blast;
    // The two pitches are 9 Hz apart, so they beat against each other about nine times a second.
    for (const float hertz : {147.f, 156.f}) {
        blast.push_back({.wave = Saw, .pitch = {hertz}, .shape = {0.2f, 0.006f}, .filters = {LowPass({1500}, 1.5f)}});
    }
    // The blast lasts 0.2 s and its copy starts at 0.26 s, which leaves a gap of 0.06 s between
    // the two.
    return blast + At(0.26f, blast);
}

Score Door() {
    return At(0, Click(1300) + At(0.05f, Click(900)), 0.6f) + At(0.03f, Whoosh({250, 620, 330}, 0.7f), 0.9f) +
           At(0.16f, Play(Chime, "A6 E6 A6", 0.09f), 0.14f, 0.4f);
}

// The two clicks, 0.085 s apart, frame the rustle, and a faint rising whine follows at 0.13 s.
Score CameraShutter() {
    return Click(3600) + At(0.012f, Rustle({4200, 2600}, 0.07f, 140), 0.3f) + At(0.085f, Click(2300), 1.1f) +
           Score{{.at = 0.13f, .pitch = {2200, 5200}, .shape = {0.28f, 0.05f, 0.1f, 0.1f}, .level = 0.05f}};
}

Score PassportPage() { return Rustle({1500, 4200, 3000}, 0.2f, 42) + At(0.17f, Puff({1300, 700}, 0.09f), 0.8f); }

// The blow, and the slide whistle of the flight.
Score Punch() {
    return Thump(210, 0.32f) + At(0, Puff({2600, 700}, 0.13f), 0.8f) +
           Score{{.at = 0.12f,
                  .pitch = {650, 1500, 1750, 1400},
                  .shape = {0.75f, 0.08f, 0.35f, 0.3f},
                  .level = 0.13f,
                  .vibrato = {9, 0.3f},
                  .pan = -0.5f}};
}

Score GuardVanish() {
    return Puff({3200, 500}, 0.4f) + At(0, Pop(900, 220, 0.16f), 0.5f) +
           At(0.05f, Play(Chime, "E6 B5 G5", 0.05f), 0.2f);
}

// The pop rises here, from 200 to 620, where the one in GuardVanish falls.
Score LuggagePoof() {
    return Puff({500, 1800, 700}, 0.3f) + At(0, Pop(200, 620), 0.7f) + At(0.13f, Thump(150, 0.18f), 0.6f);
}

// The belt's motor, the beam going there and back, and the signal that it is done.
Score ScannerRun() {
    // Motor and beam share this envelope, so they start and stop together at 1.3 s. The signal
    // begins at 1.2 s, over their fade, and its second beep ends at 1.2 + 0.14 + 0.07 = 1.41 s,
    // which becomes the length of the clip.
    const Envelope running{1.3f, 0.15f, INFINITY, 0.25f};
    return Score{{.wave = Saw,
                  .pitch = {60, 98, 98, 98, 98, 70},
                  .shape = running,
                  .level = 0.6f,
                  .filters = {LowPass({520}, 1.5f)},
                  .tremolo = {13, 0.4f}},
                 {.pitch = {520, 1250, 520},
                  .shape = running,
                  .level = 0.18f,
                  .overtones = {2, 0.6f},
                  .tremolo = {18, 0.7f}}} +
           At(1.2f, Play(Beep, "E6 - E6", 0.07f), 0.55f);
}

// A zip, and the thing coming free.
Score ItemPulledOut() {
    // The saw and the rustle both last 0.26 s, and the pop follows at 0.27 s, so a change to the
    // zip's length has to move the pop too.
    return Score{{.wave = Saw,
                  .pitch = {70, 190, 260},
                  .shape = {0.26f, 0.03f, INFINITY, 0.05f},
                  .level = 1.6f,
                  .filters = {BandPass({1700, 3400}, 2)}}} +
           At(0, Rustle({2500, 4500}, 0.26f, 70), 0.2f) + At(0.27f, Pop(320, 1100, 0.11f));
}

Score Kapaw() {
    return At(0, Thump(280, 0.2f), 0.8f) + At(0, Puff({5000, 1200}, 0.35f), 0.6f) +
           At(0.03f, Strike(MutedTrumpet, "F4 A4 C5 F5", 0.2f), 0.3f) + At(0.06f, Play(Chime, "C7 F7", 0.06f), 0.15f);
}

}  // namespace

std::vector<Recipe> DeskSounds() {
    return {
        {Sound::Admit, -11, Once(Admit(), 0.2f)},
        {Sound::Refuse, -17, Once(Refuse(), 0.1f)},
        {Sound::WrongDecision, -19, Once(Buzzer(), 0.1f)},
        {Sound::Door, -13, Once(Door(), 0.3f)},
        {Sound::CameraShutter, -11, Once(CameraShutter())},
        {Sound::PassportPage, -17, Once(PassportPage())},
        {Sound::Punch, -12, Once(Punch(), 0.2f)},
        {Sound::GuardVanish, -19, Once(GuardVanish(), 0.3f)},
        {Sound::LuggagePoof, -13, Once(LuggagePoof(), 0.1f)},
        {Sound::ScannerRun, -15, Once(ScannerRun())},
        {Sound::ItemPulledOut, -13, Once(ItemPulledOut())},
        {Sound::Kapaw, -15, Once(Kapaw(), 0.25f)},
    };
}

}  // namespace art::synth
