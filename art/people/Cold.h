#pragma once

#include "engine/render/Mesh.h"

// What a guest with a cold wears on the tip of the nose.
namespace art {

// Large enough to cover any nose.
MeshPtr SoreNose();
// Hangs from its origin.
inline constexpr float kDewdropLength = 0.11f;
MeshPtr Dewdrop();

}  // namespace art
