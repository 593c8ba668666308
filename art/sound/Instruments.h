#pragma once

#include "art/sound/synth/Notation.h"

// The hotel band's instruments. The pitched ones are about equally loud.
namespace art::synth {

Score Vibes(float hertz, float seconds);
Score Marimba(float hertz, float seconds);
Score Chime(float hertz, float seconds);
Score ElectricPiano(float hertz, float seconds);
Score Guitar(float hertz, float seconds);
Score UprightBass(float hertz, float seconds);
Score Flute(float hertz, float seconds);
Score MutedTrumpet(float hertz, float seconds);

Score Kick();
Score BrushTap();
Score BrushSweep(float seconds);
Score HiHat();
Score Ride();
Score RimClick();
Score Shaker();
Score CymbalSwell(float riseSeconds);

}  // namespace art::synth
