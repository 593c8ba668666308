#pragma once

#include "engine/render/Mesh.h"

// The ground between the hotel and the kerb, and what marks the guests' way over it, in world space.
namespace art {

MeshPtr Paving();
MeshPtr RedCarpet();
// Along both sides of the line.
MeshPtr RopeBarriers();
MeshPtr Bunting();

}  // namespace art
