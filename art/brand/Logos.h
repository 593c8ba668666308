#pragma once

#include "engine/render/Texture.h"

namespace art {

// The maker's mark and name, in light colours, four times as wide as tall.
TexturePtr TamselGamesLogo();

// The hotel's name under its five stars. It takes up the middle of a square picture.
TexturePtr GameLogo();
inline constexpr float kGameLogoHeightShare = 0.56f;

// White rays from the middle that fade towards the edge.
TexturePtr Sunburst();

}  // namespace art
