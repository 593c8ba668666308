#pragma once

#include "art/sound/synth/Layer.h"

// The small noises that the effects are put together from.
namespace art::synth {

// Something small and hard, such as a latch.
Score Click(float hertz);
// Something heavy and soft. Its pitch falls from `hertz`.
Score Thump(float hertz, float seconds);
// A bubble or a cork: a quick glide.
Score Pop(float fromHertz, float toHertz, float seconds = 0.09f);
// Air that swells and fades.
Score Whoosh(Glide hertz, float seconds, float sharpness = 1.5f);
// Air that bursts out and dies away.
Score Puff(Glide hertz, float seconds);
// Paper or cloth.
Score Rustle(Glide hertz, float seconds, float flapsPerSecond);
Score Coin(float hertz);
// An electronic tone, usable as an instrument.
Score Beep(float hertz, float seconds);

}  // namespace art::synth
