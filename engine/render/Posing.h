#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"

// Skinning and blend shapes are worked out on the processor. The figures are small; one pose then serves the shadow,
// the picture and the outline; and a software rasteriser, which has one thread for all vertices, is spared the most.

// A vertex in the world. Its normal may be of any length.
struct PosedVertex {
    Vec3 position, normal;
};

// Appends the vertices of one of the renderer's meshes as they stand now. `normals`, if given, replace the mesh's own.
void AppendPose(std::vector<PosedVertex>& posed, const MeshRenderer& renderer, const Mesh& mesh,
                std::span<const Vec3> normals = {});

// How far any vertex of a skinned mesh lies from its main bone, in that bone's space.
float ReachFromBones(const Mesh& mesh);

// For each vertex the mean normal of all faces that meet at its place, so that hard edges stay shut when the mesh
// swells.
std::vector<Vec3> WeldedNormals(const Mesh& mesh);

// Turns normals as `matrix` turns surfaces, even when it stretches or mirrors them. It does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);
