#pragma once

#include "engine/render/Texture.h"

namespace art {

// The pictures that particles show. All but the coin and the blast are white, to be tinted.
struct ParticlePictures {
    static const ParticlePictures& Get();

    TexturePtr cloud, wisp, drop, twinkle, star, ring, shirt, coin, blast;
};

}  // namespace art
