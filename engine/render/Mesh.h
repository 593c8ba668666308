#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Color color;
    Vec2 uv;
    // From 0, lit by the scene, to 1, shining in its own colour like a lamp.
    float glow = 0;
    // From 0, matt, to 1, with the highlight of polished brass.
    float gloss = 0;
};

// The bones that move one vertex, as indices into the skinned renderer's bones. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

// Another shape of the same mesh, as one offset for each vertex.
struct BlendShape {
    std::vector<Vec3> positionOffsets, normalOffsets;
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
