#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rostered.h"

// A scene's sun, sky and air. The defaults, which also light a scene that has none, are a late afternoon.
class Lighting : public Rostered<Lighting> {
public:
    // The one enabled last.
    static const Lighting& Current();

    // From the scene towards the sun; of any length.
    Vec3 toSun{-0.56f, 0.6f, -0.53f};
    Color sunColor = Rgb(0xffdfb0);
    float sunStrength = 0.95f;
    // The light that reaches everything, from above and from below.
    Color skyFill = Rgb(0x9fb2e0), groundFill = Rgb(0xa8908c);

    Color zenithColor = Rgb(0x3f8fe0), horizonColor = Rgb(0xffe2c4), sunGlowColor = Rgb(0xffd696);
    // Things begin to take on the horizon's colour at the first distance, and have all but vanished at the second.
    float hazeStart = 14, hazeEnd = 220;

    // Where shadows fall. The smaller it is, the finer they are.
    Bounds shadowArea{{-17, 0, -14}, {9, 7, 34}};
};
