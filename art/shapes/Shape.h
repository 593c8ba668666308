#pragma once

#include <functional>
#include <initializer_list>

#include "engine/render/Mesh.h"

namespace art {

// A colour and its finish. A plain colour is a matt paint.
struct Paint {
    constexpr Paint(Color tint, float glossiness = 0, float shine = 0) : color(tint), gloss(glossiness), glow(shine) {}

    Color color;
    float gloss, glow;
};

constexpr Paint Glossy(Color color, float gloss = 0.7f) { return {color, gloss, 0}; }
constexpr Paint Glowing(Color color, float glow = 1) { return {color, 0, glow}; }

// A model in the making. Every step returns a changed copy, so that a model reads like its description:
//     Shape stool{Cylinder(0.2f, 0.05f).Painted(kOak).At(0, 0.45f, 0), leg.At(0.15f, 0, 0).Around(3)};
class Shape {
public:
    Shape() = default;
    explicit Shape(Mesh triangles) : mesh(std::move(triangles)) {}
    Shape(std::initializer_list<Shape> parts);

    Shape& operator+=(const Shape& part);
    friend Shape operator+(Shape whole, const Shape& part) { return std::move(whole += part); }

    // Placing. Turning and scaling are about the origin; angles are degrees, as in Euler.
    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Turned(Quat rotation) const;
    Shape Turned(float pitch, float yaw, float roll) const { return Turned(Euler(pitch, yaw, roll)); }
    // A negative factor mirrors.
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Shape Transformed(const Mat4& matrix) const;
    // Moves every point through a smooth function that does not mirror. The normals follow.
    Shape Warped(const std::function<Vec3(Vec3)>& warp) const;

    // Repeating.
    // This shape and its mirror image across x = 0.
    Shape Paired() const { return *this + Scaled({-1, 1, 1}); }
    // Copies `step` apart, centred on this one's place.
    Shape Row(int count, Vec3 step) const;
    // Copies spread evenly about an axis through the origin.
    Shape Around(int count, Vec3 axis = kUp) const;

    // Colouring. Colours live in the vertices, so a change of colour is only as sharp as the mesh is fine.
    Shape Painted(Paint paint) const;
    Shape PaintedBy(const std::function<Paint(Vec3 position)>& paintAt) const;
    // From one end of the shape to the other.
    Shape Graded(Paint from, Paint to, Vec3 direction = kUp) const;
    // Darkens to `shade` at the end that lies against `direction`, as where a thing meets the ground.
    Shape Creased(float shade = 0.7f, Vec3 direction = kUp) const;

    // Surfaces.
    // With one normal for each triangle, like a cut gem.
    Shape Faceted() const;
    Shape InsideOut() const;
    Shape TwoSided() const { return *this + InsideOut(); }
    // Only the triangles whose centres pass, for openings and to save what is never seen.
    Shape Where(const std::function<bool(Vec3 centre, Vec3 normal)>& keep) const;

    Bounds Extent() const;
    const Mesh& Data() const { return mesh; }
    MeshPtr Finish() const { return std::make_shared<const Mesh>(mesh); }

private:
    // Calls `change` with each vertex of a copy and its place along `direction`, from 0 to 1.
    Shape Along(Vec3 direction, const std::function<void(Vertex&, float)>& change) const;

    Mesh mesh;
};

}  // namespace art
