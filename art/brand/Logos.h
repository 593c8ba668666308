#pragma once

#include "engine/render/Texture.h"

namespace art {

// The maker's mark and name, in light colours, four times as wide as tall.
TexturePtr TamselGamesLogo();

// The hotel's name under its five stars.
TexturePtr GameLogo();

// White rays from the middle that fade towards the edge.
TexturePtr Sunburst();

}  // namespace art
