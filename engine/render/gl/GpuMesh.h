#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/StreamBuffer.h"

// A mesh on the graphics card, with what is worth knowing about it. A MeshProgram draws it.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    // A skinned mesh can only be drawn posed.
    void Draw() const;
    // With positions and normals taken from the PosedVertex elements of `poses`, beginning at `firstVertex`.
    void DrawPosed(const StreamBuffer& poses, std::size_t firstVertex) const;

    int triangles;
    Bounds bounds;
    float reachFromBones;
    // Made when the mesh is first outlined.
    std::vector<Vec3> weldedNormals;

private:
    GlBuffer places, paints, indices;
    GLenum indexType;
    GlVertexArray atRest, posed;
};
