#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "art/sound/synth/Layer.h"

// Music as text. A line is a row of equal steps: "C5" or "F#4" strikes a note, "." holds it and "-" rests.
namespace art::synth {

// Pitches count semitones, with middle C ("C4") at 60.
float Hertz(int pitch);

struct Note {
    int pitch = 0;
    int step = 0, steps = 1;
};

std::vector<Note> ReadLine(std::string_view line);
// For how many steps a line holds the last note of the line before it.
int StepsTiedOver(std::string_view line);

struct Chord {
    int root = 0;  // Semitones above C.
    // Above the root: the third, the fifth, the sixth or seventh, and the ninth or octave.
    std::array<int, 4> tones{};
};

// "Gm7 C9".
std::vector<Chord> ReadChords(std::string_view symbols);

// The same note in the octave that begins at `lowest`.
int InOctaveFrom(int lowest, int pitch);

// One note, starting at once and held for so long.
using Instrument = Score (*)(float hertz, float seconds);

Score Play(Instrument instrument, std::string_view line, float stepSeconds);
// All the notes of the line at once.
Score Strike(Instrument instrument, std::string_view line, float seconds);

}  // namespace art::synth
