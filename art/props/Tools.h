#pragma once

#include "engine/render/Mesh.h"

// What the officer holds. Each has its origin where the hand grips it, stands upright and works towards +z.
namespace art {

// A frame of 0.4 x 0.28 above its grip, to be looked through. The lens wants a Glass material.
MeshPtr XrayViewer();
MeshPtr XrayLens();
inline constexpr Vec3 kXrayLensCenter{0, 0.21f, 0};

// Its base is 0.08 below the grip.
MeshPtr PerfumeSpray();
inline constexpr Vec3 kSprayNozzle{0, 0.145f, 0.035f};

// 0.45 long, with its point at the top: pitch it forward to jab, or by 90 degrees to lay it down.
MeshPtr Needle();

// Lying folded on its origin, 0.24 square; and bunched up in the hand.
MeshPtr FoldedCloth();
MeshPtr HeldCloth();

// Centred on the origin.
MeshPtr Bomb();
inline constexpr float kBombRadius = 0.11f;
inline constexpr Vec3 kBombFuseTip{0.06f, 0.2f, 0};

}  // namespace art
