#pragma once

#include "engine/render/Mesh.h"

namespace art {

// 0.16 long, centred on its origin and flying along +z.
MeshPtr Bee();

// A straw hive on a post that stands on the origin, with its door towards -z.
MeshPtr Beehive();
inline constexpr Vec3 kBeehiveCenter{0, 1.35f, 0};

}  // namespace art
