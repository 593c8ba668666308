#pragma once

#include "art/shapes/Solids.h"

// The parts that buildings share. A wall lies in the plane z = 0 and faces -z, and so does whatever is fixed to it.
namespace art {

// The same for the same number, from 0 to 1: variety without a random generator.
float Scatter(int number);

// A rectangle on a wall, from its bottom middle, standing `proud` before it.
Shape Panel(Vec2 size, float proud);
// A box on a wall, from its bottom middle, without the back that nobody sees.
Shape Ledge(Vec3 size);
// A level rectangle between two corners given as (x, z).
Shape Floor(Vec2 corner, Vec2 oppositeCorner, float level = 0);
// A round-topped opening, from its bottom middle.
Contour Arch(Vec2 size);

// With a frame, bars and a sill, from its bottom middle. It is lit, or mirrors the sky.
Shape Window(Vec2 size, Color frame, bool lit);
Shape Pane(const Shape& glass, bool lit);
// It slopes down from the origin, and has a scalloped edge.
Shape Awning(float width, float reach, Color stripe);
// A row of scallops that hangs from the x axis.
Shape Valance(float width, int count, Color even, Color odd);

}  // namespace art
