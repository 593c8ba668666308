#pragma once

#include "art/shapes/Shape.h"

// The white solids that every model starts from. `sides` and `steps` set the detail: the number of faces round a
// round thing, and over a rounded edge.
namespace art {

// Points in a plane: a lathe's profile as (radius, height), or a flat contour as (x, y).
using Contour = std::vector<Vec2>;
using Path = std::vector<Vec3>;

// Centred on the origin.
Shape Box(Vec3 size);
// One step gives a bevel that is shaded as if it were round.
Shape RoundedBox(Vec3 size, float radius, int steps = 2);
Shape Sphere(float radius, int sides = 12);
Shape Ellipsoid(Vec3 radii, int sides = 12);
// Lies flat, around the y axis.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
// Faces -z, so that it is seen by someone who looks along +z. Its texture coordinates run from the top left.
Shape Oblong(Vec2 size);
// Faces -z. The contour may be concave, and may run either way round.
Shape Polygon(Contour contour);
// A contour in the x-y plane, given a depth along z. The bevel is cut from both rims.
Shape Extrusion(Contour contour, float depth, float bevel = 0);
// A closed tube along a contour in the x-y plane.
Shape Hoop(const Contour& contour, float radius, int sides = 6);

// Standing on the origin, along +y.
Shape Cylinder(float radius, float height, int sides = 12);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 12);
Shape Dome(float radius, int sides = 12);
// The profile runs from the bottom up, and is closed where its radius is 0. Corners above 50 degrees stay sharp.
Shape Lathe(const Contour& profile, int sides = 12);

// Between points.
Shape Block(Vec3 corner, Vec3 oppositeCorner);
Shape Capsule(Vec3 from, Vec3 to, float radius, int sides = 10);
Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides);
// Closed at both ends, which are shaded as if round. The radii are spread evenly along the path, so that two make a
// taper.
Shape Tube(const Path& path, const std::vector<float>& radii, int sides = 6);
Shape Tube(const Path& path, float radius, int sides = 6);

// A smooth sheet through point(u, v), both from 0 to 1. It faces the side from which u runs right and v up.
Shape Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

// A smooth path through the given points, with `steps` pieces between each two.
Path Curve(const Path& points, int steps = 4);
// Upright and centred: a turn and a half of a sine wave.
Path Wave(float amplitude, float height);
// Anticlockwise from +x, in degrees, with both ends.
Contour Arc(Vec2 centre, float radius, float from, float to, int steps);
Contour Circle(float radius, int sides = 16);
Contour RoundedRectangle(Vec2 size, float radius, int steps = 3);
Contour Star(int points, float outerRadius, float innerRadius);
// Round about the origin, with its tip straight above.
Contour Teardrop(float radius, float tipHeight);

}  // namespace art
