#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

// What guests must not bring in. Each item is centred on its origin and shows its best side to -z.
namespace art {

struct Contraband {
    const char* name;
    MeshPtr mesh;
    // The item's own silhouette in white, for the rules board.
    TexturePtr icon;
};

inline constexpr int kLuggageItemCount = 4, kCarriedItemCount = 4;
// The longest side of any item.
inline constexpr float kLuggageItemSize = 0.42f, kCarriedItemSize = 0.32f;

// Cat, dynamite, poison, snake.
const Contraband& LuggageItem(int id);
// Knife, pistol, grenade, axe.
const Contraband& CarriedItem(int id);

}  // namespace art
