#pragma once

#include "art/sound/Sounds.h"
#include "art/sound/synth/Performance.h"

namespace art::synth {

struct Recipe {
    Sound sound;
    // The trim that balances it against the others.
    float decibels;
    Piece piece;
};

// A sound that lasts until its last layer has ended.
Piece Once(Score score, float room = 0);
// A sound that begins again after `seconds`, while the layers that are longer fade out under it.
Piece Every(float seconds, Score score);

std::vector<Recipe> Tunes();
std::vector<Recipe> InterfaceSounds();
std::vector<Recipe> DeskSounds();
std::vector<Recipe> GuestSounds();
std::vector<Recipe> ToolSounds();

}  // namespace art::synth
