#pragma once

#include "engine/render/Texture.h"

// Pictures of the two currencies, in their own colours.
namespace art {

TexturePtr CoinPicture();
TexturePtr GemPicture();

}  // namespace art
