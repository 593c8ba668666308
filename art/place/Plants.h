#pragma once

#include "art/shapes/Shape.h"

// Greenery, standing on the origin. Different seeds give different plants.
namespace art {

// It leans towards +x.
Shape Palm(float height, int seed);
Shape Tree(Color leaves, int seed);
// A ball of leaves, centred on the origin.
Shape Bush(Vec3 radii, Color leaves, int sides = 7);
// Leaves and blossom along x.
Shape Flowers(float length, Color blossom, int seed);
Shape Topiary();
// A tub along x.
Shape Planter(float length, Color blossom);

}  // namespace art
