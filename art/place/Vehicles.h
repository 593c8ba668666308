#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace art {

// It stands on its origin and drives along +z.
struct Vehicle {
    const char* name;
    MeshPtr body;
    // The middle of the front right wheel; the others mirror it.
    Vec3 wheel;
};

std::span<const Vehicle> Vehicles();
// Centred on its axle, which is the x axis.
MeshPtr Wheel();

}  // namespace art
