#pragma once

#include <vector>

#include "engine/render/Mesh.h"

// Everything beyond the forecourt, in world space.
namespace art {

MeshPtr Road();
// Across the street and at both of its ends.
MeshPtr Houses();
MeshPtr StreetTrees();
// Towers and hills all round, clouds and a balloon.
MeshPtr Distance();

// The name of a shop across the street, and the middle of its signboard, which faces +x.
struct ShopSign {
    const char* name;
    Vec3 center;
};
std::vector<ShopSign> ShopSigns();

}  // namespace art
