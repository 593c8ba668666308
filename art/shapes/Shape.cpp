/*
 * Edits triangle meshes by value: each step works on a copy or a new mesh and returns it, so a
 * Shape already in use stays as it was, and += alone changes one in place. Placing and repeating
 * come down to At, Transformed and +=, and gradients to Along. Indices come in threes, and the
 * cross product of a triangle's edges, taken in index order, points out of its front. A step that
 * mirrors or flips a surface must therefore keep winding and normals in agreement.
 */
#include "art/shapes/Shape.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

namespace art {
namespace {

void Apply(Paint paint, Vertex& vertex) {
    vertex.color = paint.color;
    vertex.gloss = paint.gloss;
    vertex.glow = paint.glow;
}

// Swapping two corners of a triangle makes it face the other way.
void ReverseWinding(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
}

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

// A triangle without area has no direction of its own and takes the normal of its first corner.
Vec3 FaceNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return UnitOr(glm::cross(b.position - a.position, c.position - a.position), a.normal);
}

}  // namespace

Shape::Shape(std::initializer_list<Shape> parts) {
    for (const Shape& part : parts) *this += part;
}

Shape& Shape::operator+=(const Shape& part) {
    // Must be read before the insertion: added to a shape of 10 vertices, a part's index 0 becomes
    // 10. Coinciding vertices are not merged, so each part keeps its own normals and colours.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), part.mesh.vertices.begin(), part.mesh.vertices.end());
    for (const std::uint32_t index : part.mesh.indices) mesh.indices.push_back(first + index);
    return *this;
}

Shape Shape::At(Vec3 offset) const {
    Shape moved = *this;
    for (Vertex& vertex : moved.mesh.vertices) vertex.position += offset;
    return moved;
}

Shape Shape::Turned(Quat rotation) const { return Transformed(glm::mat4_cast(rotation)); }

Shape Shape::Scaled(Vec3 factors) const { return Transformed(glm::scale(Mat4(1), factors)); }

Shape Shape::Transformed(const Mat4& matrix) const {
    // The inverse transpose keeps normals square to a stretched surface: doubling x turns (0.71,
    // 0.71, 0) into (0.45, 0.89, 0). It needs an invertible matrix, so no scale factor may be 0.
    const glm::mat3 linear(matrix), forNormals = glm::transpose(glm::inverse(linear));
    Shape placed = *this;
    for (Vertex& vertex : placed.mesh.vertices) {
        vertex.position = linear * vertex.position + Vec3(matrix[3]);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    // A negative determinant means a mirror image, as with the -1 in Paired, whose triangles would
    // otherwise face inwards.
    if (glm::determinant(linear) < 0) ReverseWinding(placed.mesh);
    return placed;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
    constexpr float kStep = 0.002f;
    Shape warped = *this;
    for (Vertex& vertex : warped.mesh.vertices) {
        // The reference axis changes when the normal nears kUp, because parallel vectors have no
        // cross product.
        const Vec3 across = glm::normalize(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
        const Vec3 along = glm::cross(vertex.normal, across), here = warp(vertex.position);
        // Two tiny steps along the surface are warped, and their cross product is the new normal.
        // In this order an identity warp gives the old normal back. The position is overwritten
        // last, since the samples start from it.
        const Vec3 normal =
            glm::cross(warp(vertex.position + across * kStep) - here, warp(vertex.position + along * kStep) - here);
        vertex.normal = UnitOr(normal, vertex.normal);
        vertex.position = here;
    }
    return warped;
}

Shape Shape::Row(int count, Vec3 step) const {
    Shape row;
    // Four copies lie at -1.5, -0.5, 0.5 and 1.5 steps, three at -1, 0 and 1.
    for (int i = 0; i < count; ++i) row += At(step * (i - (count - 1) / 2.f));
    return row;
}

Shape Shape::Around(int count, Vec3 axis) const {
    Shape ring;
    // Four copies are turned by 0, 90, 180 and 270 degrees, so none lands on the first. The axis
    // must have unit length.
    for (int i = 0; i < count; ++i) ring += Turned(glm::angleAxis(2 * kPi * i / count, axis));
    return ring;
}

Shape Shape::Painted(Paint paint) const {
    Shape painted = *this;
    for (Vertex& vertex : painted.mesh.vertices) Apply(paint, vertex);
    return painted;
}

Shape Shape::PaintedBy(const std::function<Paint(Vec3)>& paintAt) const {
    Shape painted = *this;
    for (Vertex& vertex : painted.mesh.vertices) Apply(paintAt(vertex.position), vertex);
    return painted;
}

Shape Shape::Graded(Paint from, Paint to, Vec3 direction) const {
    return Along(direction, [&](Vertex& vertex, float t) {
        Apply({Lerp(from.color, to.color, t), Lerp(from.gloss, to.gloss, t), Lerp(from.glow, to.glow, t)}, vertex);
    });
}

Shape Shape::Creased(float shade, Vec3 direction) const {
    return Along(direction, [shade](Vertex& vertex, float t) {
        // Squaring holds the darkening near the low end: for a shade of 0.7 the factor is 0.7 at t
        // = 0, 0.925 halfway and 1 at the top.
        vertex.color = (*vertex.color).Shaded(Lerp(1.f, shade, (1 - t) * (1 - t)));
    });
}

Shape Shape::Along(Vec3 direction, const std::function<void(Vertex&, float)>& change) const {
    float least = INFINITY, most = -INFINITY;
    for (const Vertex& vertex : mesh.vertices) {
        least = std::min(least, glm::dot(vertex.position, direction));
        most = std::max(most, glm::dot(vertex.position, direction));
    }
    Shape changed = *this;
    for (Vertex& vertex : changed.mesh.vertices) {
        // The length of `direction` cancels out. A shape that is flat along it counts as lying at
        // the far end, which avoids a division by 0.
        change(vertex, most > least ? (glm::dot(vertex.position, direction) - least) / (most - least) : 1);
    }
    return changed;
}

Shape Shape::Faceted() const {
    Mesh facets;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 normal = FaceNormal(corner(0), corner(1), corner(2));
        for (int n = 0; n < 3; ++n) {
            // Before the push, the size is the number the new vertex will get. Corners are not
            // shared here, as a vertex holds just one normal.
            facets.indices.push_back(facets.vertices.size());
            facets.vertices.emplace_back(corner(n)).normal = normal;
        }
    }
    return Shape(std::move(facets));
}

Shape Shape::InsideOut() const {
    Shape flipped = *this;
    for (Vertex& vertex : flipped.mesh.vertices) vertex.normal = -vertex.normal;
    ReverseWinding(flipped.mesh);
    return flipped;
}

Shape Shape::Where(const std::function<bool(Vec3, Vec3)>& keep) const {
    constexpr std::uint32_t kUnused = ~0u;
    Mesh kept;
    // Maps old vertex numbers to new ones, so that kept triangles go on sharing corners and
    // vertices used by dropped ones alone disappear, from Extent too.
    std::vector<std::uint32_t> renumbered(mesh.vertices.size(), kUnused);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        if (!keep((a.position + b.position + c.position) / 3.f, FaceNormal(a, b, c))) continue;
        for (const std::uint32_t index : std::span(mesh.indices).subspan(i, 3)) {
            if (renumbered[index] == kUnused) {
                renumbered[index] = kept.vertices.size();
                kept.vertices.push_back(mesh.vertices[index]);
            }
            kept.indices.push_back(renumbered[index]);
        }
    }
    return Shape(std::move(kept));
}

Bounds Shape::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace art
