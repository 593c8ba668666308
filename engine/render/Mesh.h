#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Packed.h"

// From 0 to 1.
template <class T>
using Fraction = Packed<T, std::uint8_t, 255>;

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Fraction<Color> color;
    Vec2 uv;
    // From 0, lit by the scene, to 1, shining in its own colour like a lamp.
    Fraction<float> glow;
    // From 0, matt, to 1, with the highlight of polished brass.
    Fraction<float> gloss;
};

// The bones that move one vertex, as indices into the skinned renderer's bones. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Packed<Vec4, std::uint16_t, 65535> weights = Vec4(1, 0, 0, 0);
};

// Another shape of the same mesh, as one offset for each vertex, of at most 4 metres.
struct BlendShape {
    std::vector<Packed<Vec3, std::int16_t, 8192>> positionOffsets;
    std::vector<Packed<Vec3, std::int8_t, 64>> normalOffsets;
};

// Triangles with vertex colours. A triangle (a, b, c) faces along cross(b - a, c - a), which is clockwise as seen
// from the front. A mesh never changes once it is shared, so it can be made once and kept for the process.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Only a skinned mesh has these: weights for each vertex, and for each bone the matrix from the mesh's space into
    // the bone's space at rest.
    std::vector<BoneWeights> skin;
    std::vector<Mat4> bindPoses;
    std::vector<BlendShape> blendShapes;
};

using MeshPtr = std::shared_ptr<const Mesh>;
