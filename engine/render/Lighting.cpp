/*
 * Yields the newest enabled lighting, or else one shared instance with the default values.
 */
#include "engine/render/Lighting.h"

const Lighting& Lighting::Current() {
    static const Lighting defaults;
    const Lighting* newest = Enabled().Newest();
    return newest ? *newest : defaults;
}
