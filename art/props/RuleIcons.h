#pragma once

#include "engine/render/Texture.h"

// White pictograms for the rules board, in the manner of the contraband's icons.
namespace art {

TexturePtr RunnyNoseIcon();
TexturePtr UnderwearIcon();
TexturePtr FatIcon();
TexturePtr SmellIcon();
TexturePtr NotHumanIcon();

// In the same manner, for the HUD's two extras.
TexturePtr BombIcon();
TexturePtr BeeIcon();

}  // namespace art
