#pragma once

#include "engine/render/Texture.h"

// Pictures of the two currencies, in their own colours.
namespace art {

TexturePtr CoinPicture();
TexturePtr GemPicture();

enum class Heap { Small, Large, Chest };
TexturePtr CoinsPicture(Heap size);
TexturePtr GemsPicture(Heap size);
// A coin on a rosette.
TexturePtr MedalPicture();

}  // namespace art
