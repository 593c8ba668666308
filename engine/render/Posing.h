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

// Poses many meshes together, sharing the vertices out among the workers. What a mesh needs of the scene is read as it
// is added, so that the vertices can then be worked out away from the scene.
class PoseBatch {
public:
    // Keeps room at the end of `posed` for the vertices of one of the renderer's meshes, as it stands now, and returns
    // where they begin. The mesh and the normals must stay until the next Pose.
    std::size_t Add(std::vector<PosedVertex>& posed, const MeshRenderer& renderer, const Mesh& mesh,
                    std::span<const Vec3> normals = {});
    // Fills the room kept by every Add since the last call, and forgets them.
    void Pose(std::span<PosedVertex> posed);

private:
    struct Order {
        const Mesh* mesh;
        std::span<const Vec3> normals;
        std::size_t firstVertex;
        // Among the batch's matrices: a palette of one for each bone, or the renderer's world and its normal matrix.
        std::size_t firstMatrix;
        bool isSkinned;
        // Among the batch's shapes.
        std::size_t firstShape, shapeCount;
    };

    struct Shape {
        std::size_t index;
        float share;
    };

    // Some of an order's vertices, from one to before the other.
    struct Piece {
        std::size_t order, from, to;
    };

    void PosePiece(const Piece& piece, std::span<PosedVertex> posed) const;

    std::vector<Order> orders;
    std::vector<Mat4> matrices;
    std::vector<Shape> shapes;
    std::vector<Piece> pieces;
};

// How far any vertex of a skinned mesh lies from its main bone, in that bone's space.
float ReachFromBones(const Mesh& mesh);

// For each vertex the mean normal of all faces that meet at its place, so that hard edges stay shut when the mesh
// swells.
std::vector<Vec3> WeldedNormals(const Mesh& mesh);

// Turns normals as `matrix` turns surfaces, even when it stretches or mirrors them. It does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);
