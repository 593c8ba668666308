#pragma once

#include "art/sound/synth/Notation.h"
#include "art/sound/synth/Performance.h"

// Plays from a lead sheet as a rhythm section would: the bass line, the voicings and the drums follow from the chords.
namespace art::synth {

struct Bar {
    std::string_view chords;  // One, or one for each half.
    std::string_view melody;  // Eight quavers.
};

enum class Feel {
    TwoBeat,  // Swung, with the bass on one and three, long chords and brushes.
    Walking,  // Swung, with the bass on every beat, short chords and the ride cymbal.
    Bossa,    // Straight, with guitar, rim clicks and shaker.
};

struct Section {
    std::vector<Bar> bars;
    Instrument lead;
    Feel feel;
};

Piece Arrange(float beatsPerMinute, const std::vector<Section>& form);

}  // namespace art::synth
