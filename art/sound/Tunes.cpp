/*
 * Turns three tunes and a short jingle into recipes. Each tune is cut into a theme, two endings
 * and a bridge, written as chord symbols and melody text, so repeated bars are written once.
 * Perform lays these pieces end to end as sections, gives each its lead and feel, and leaves
 * Arrange to make a Piece of the form. The jingle goes another way and is put together directly
 * from Play, Strike and At.
 */
#include "art/sound/Band.h"
#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

namespace art::synth {
namespace {

// Each tune is thirty-two bars: a theme with an open ending, the theme with a closed one, a bridge, and the theme
// again.
struct Song {
    // Six bars of theme, two of either ending and eight of bridge make 8 + 8 + 8 + 8 = 32. The
    // spans only point at the constant arrays below.
    std::span<const Bar> theme, openEnding, closedEnding, bridge;
};

// clang-format off
// "Lobby Lights", in F.
constexpr Bar kLobbyTheme[] = {
    {"Fmaj9",      "A4  .   .   C5  E5  .   .   ."},
    {"Dm7",        "D5  .   C5  A4  .   .   -   F4"},
    {"Gm9",        "Bb4 .   .   D5  F5  .   .   ."},
    {"C9",         "E5  .   D5  Bb4 .   .   -   G4"},
    {"Am7",        "C5  .   E5  G5  .   .   E5  ."},
    {"D7",         "F#5 .   .   D5  .   C5  A4  ."},
};
constexpr Bar kLobbyOpen[] = {
    {"Gm9",        "Bb4 .   D5  .   A5  .   G5  ."},
    {"C9",         "E5  .   .   .   .   .   -   -"},
};
constexpr Bar kLobbyClosed[] = {
    {"Gm7 C9",     "Bb4 .   D5  F5  E5  .   G5  ."},
    {"F69",        "F5  .   .   .   .   .   -   -"},
};
// Cm9 F9 leads away to Bb, and the last two bars, Am7 D7 Gm7 C9, fall by fifths back to the
// theme's F.
constexpr Bar kLobbyBridge[] = {
    {"Cm9",        "-   G5  .   Eb5 G5  .   Bb5 ."},
    {"F9",         "A5  .   .   F5  .   .   Eb5 ."},
    {"Bbmaj9",     "D5  .   F5  A5  .   .   .   ."},
    {"Bb69",       "G5  .   .   .   -   -   -   -"},
    {"Bbm7",       "-   F5  .   Db5 F5  .   Ab5 ."},
    {"Eb9",        "G5  .   .   Eb5 .   .   Db5 ."},
    {"Am7 D7",     "C5  .   E5  .   F#5 .   A5  ."},
    {"Gm7 C9",     "G5  .   F5  D5  E5  .   C5  ."},
};

// "Next, Please", in C.
constexpr Bar kNextTheme[] = {
    {"C69",        "-   G4  A4  C5  E5  .   C5  -"},
    {"A7",         "E5  Eb5 E5  G5  .   .   -   -"},
    {"Dm9",        "-   A4  C5  D5  F5  .   D5  -"},
    {"G9",         "F5  E5  D5  B4  .   .   -   -"},
    {"C9",         "-   G4  Bb4 C5  E5  .   G5  ."},
    {"F6 F#dim7",  "A5  .   F5  D5  Eb5 .   C5  ."},
};
constexpr Bar kNextOpen[] = {
    {"Em7 A7",     "E5  G5  -   E5  C#5 .   A4  ."},
    {"Dm7 G9",     "D5  .   F5  A4  B4  .   -   -"},
};
// The C5 on the last step comes ahead of its chord and is held through three steps of the next
// bar, whose opening dots strike nothing themselves.
constexpr Bar kNextClosed[] = {
    {"Dm7 G9",     "F5  A5  -   F5  D5  .   B4  C5"},
    {"C69",        ".   .   .   -   -   -   -   -"},
};
constexpr Bar kNextBridge[] = {
    {"Bm7",        "F#5 .   .   D5  .   .   B4  ."},
    {"E9",         "G#5 .   .   E5  .   D5  B4  ."},
    {"Em7",        "G5  .   .   E5  .   .   B4  ."},
    {"A9",         "C#5 .   E5  A5  .   .   -   -"},
    {"Am7",        "E5  .   .   C5  .   .   A4  ."},
    {"D9",         "F#5 .   .   D5  .   C5  A4  ."},
    {"Dm9",        "F5  .   E5  .   D5  .   C5  ."},
    {"G9",         "B4  D5  -   G5  .   .   -   -"},
};

// "Red Carpet Bossa", in D.
constexpr Bar kCarpetTheme[] = {
    {"Dmaj9",      "F#5 .   .   E5  .   .   C#5 ."},
    {"Bm9",        ".   .   A4  .   B4  .   D5  ."},
    {"Em9",        "G5  .   .   F#5 .   .   E5  ."},
    {"A9",         ".   .   B4  .   C#5 .   E5  ."},
    {"F#m7",       "A5  .   .   E5  .   .   C#5 ."},
    {"B7",         "D#5 .   F#5 .   A5  .   .   ."},
};
constexpr Bar kCarpetOpen[] = {
    {"Em9",        "G5  .   .   E5  .   B4  .   D5"},
    {"A9",         "C#5 .   .   .   .   .   -   -"},
};
constexpr Bar kCarpetClosed[] = {
    {"Em7 A9",     "G5  .   E5  .   C#5 .   E5  D5"},
    {"D69",        ".   .   .   .   .   .   -   -"},
};
constexpr Bar kCarpetBridge[] = {
    {"Gmaj9",      "-   B4  D5  F#5 .   .   A5  ."},
    {"Gm6",        "G5  .   .   E5  .   .   Bb4 ."},
    {"F#m7",       "-   A4  C#5 E5  .   .   A5  ."},
    {"Fdim7",      "G#5 .   .   F5  .   .   D5  ."},
    {"Em9",        "-   G4  B4  D5  .   .   F#5 ."},
    {"E9",         "E5  .   .   G#5 .   .   B5  ."},
    {"Em7",        "A5  .   G5  .   .   E5  .   ."},
    {"A9",         "F#5 .   .   E5  .   .   -   -"},
};
// clang-format on

// Who has the melody, and what the others do under it.
struct Treatment {
    Instrument lead;
    Feel feel;
};

struct Chorus {
    Treatment theme, bridge;
};

// Every chorus adds four sections of eight bars, so two choruses give 64 bars. Inside the loop,
// theme and bridge are the treatments, while song.theme and song.bridge are the notes to be played
// with them.
Piece Perform(const Song& song, float beatsPerMinute, std::initializer_list<Chorus> choruses) {
    std::vector<Section> form;
    const auto add = [&form](Treatment treatment, std::span<const Bar> bars, std::span<const Bar> ending = {}) {
        // The bars are copied, so an ending can be joined on. The reference holds only until the
        // next emplace_back, which may move the sections.
        Section& section = form.emplace_back(Section{{bars.begin(), bars.end()}, treatment.lead, treatment.feel});
        section.bars.insert(section.bars.end(), ending.begin(), ending.end());
    };
    for (const auto& [theme, bridge] : choruses) {
        add(theme, song.theme, song.openEnding);
        add(theme, song.theme, song.closedEnding);
        add(bridge, song.bridge);
        add(theme, song.theme, song.closedEnding);
    }
    return Arrange(beatsPerMinute, form);
}

// Up the lobby's chord to the desk bell.
Score SplashJingle() {
    // Everything leads to step 6, at 0.84 seconds: the high E6, the F2 in the bass and the second
    // chord land there together, and the swell is given just that long. A, C, E and G over F make
    // Fmaj9, the chord that opens the lobby tune.
    constexpr float kStep = 0.14f;
    return Play(Vibes, "C5 F5 A5 C6 . A5 E6 . . . . . . . . .", kStep) +
           At(0, Play(UprightBass, "C2 . . G2 . . F2 . . . . . . .", kStep), 0.9f) +
           At(0, Strike(ElectricPiano, "Bb3 D4 F4", 5 * kStep), 0.3f, -0.3f) +
           At(6 * kStep, Strike(ElectricPiano, "A3 C4 E4 G4", 1.5f), 0.35f, -0.3f) +
           At(0, CymbalSwell(6 * kStep), 0.2f, 0.3f) + At(10 * kStep, Play(Chime, "F6", 0.6f), 0.4f, 0.3f);
}

}  // namespace

std::vector<Recipe> Tunes() {
    using enum Feel;
    // In each inner pair the first treatment is for the theme and the second for the bridge. The
    // second chorus changes the lead in all three tunes.
    return {
        {Sound::SplashJingle, -17, Once(SplashJingle(), 0.35f)},
        {Sound::MenuTune, -12,
         Perform({kLobbyTheme, kLobbyOpen, kLobbyClosed, kLobbyBridge}, 96,
                 {{{Vibes, TwoBeat}, {Vibes, Walking}}, {{Flute, Walking}, {ElectricPiano, TwoBeat}}})},
        {Sound::ShiftSwing, -16,
         Perform({kNextTheme, kNextOpen, kNextClosed, kNextBridge}, 132,
                 {{{Vibes, Walking}, {MutedTrumpet, Walking}}, {{MutedTrumpet, Walking}, {Vibes, TwoBeat}}})},
        {Sound::ShiftBossa, -15,
         Perform({kCarpetTheme, kCarpetOpen, kCarpetClosed, kCarpetBridge}, 128,
                 {{{Flute, Bossa}, {Vibes, Bossa}}, {{ElectricPiano, Bossa}, {Flute, Bossa}}})},
    };
}

}  // namespace art::synth
