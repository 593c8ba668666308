#pragma once

#include "engine/render/Mesh.h"

// What stands about in the forecourt and the street. Each piece stands on its origin and shows its best side to -z.
namespace art {

MeshPtr StreetLamp();
MeshPtr PalmTree();
MeshPtr DoorTopiary();
// Two metres along x.
MeshPtr FlowerTub();
MeshPtr Fountain();
MeshPtr CafeTable();
MeshPtr LuggageTrolley();
MeshPtr Bench();
MeshPtr Hydrant();

inline constexpr Vec3 kKioskSize{4.2f, 2.8f, 1.6f};
MeshPtr FlowerKiosk();

// On legs. It shows a poster of its own, just behind the face that an advertisement may cover.
inline constexpr Vec2 kBillboardSize{3.2f, 1.8f};
inline constexpr Vec3 kBillboardFace{0, 3.3f, -0.12f};
enum class Poster { Seaside, Mountains };
MeshPtr Billboard(Poster poster);

}  // namespace art
