/*
 * Works out where a mesh's vertices stand in the world, in two phases. PoseBatch::Add reads the
 * scene, storing matrices and blend shape shares and cutting the vertices into pieces; Pose then
 * lets the workers run PosePiece on them, from the stored numbers and the mesh alone. AppendPose
 * is a batch of one. The batch refers to its lists and to `posed` by index, since they may move in
 * memory as they grow, so Pose must get the same whole vector that Add was given.
 */
#include "engine/render/Posing.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Workers.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Small enough that a figure's meshes share out evenly, large enough that handing them out costs little.
constexpr std::size_t kVerticesPerPiece = 1024;

// Takes vertices at rest and overwrites them with the weighted sum of where their bones would put
// them. With weights 0.75 and 0.25 on bones that put a vertex at x = 2 and x = 4, it lands at 2.5.
// The weights are used as they come, so they must add up to 1.
void ApplyBones(std::span<PosedVertex> vertices, std::span<const BoneWeights> skin, std::span<const Mat4> palette) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto [restPosition, restNormal] = vertices[i];
        const Vec4 weights = *skin[i].weights;
        Vec4 position, normal;
        for (int slot = 0; slot < 4; ++slot) {
            const float weight = weights[slot];
            // The bone number in a slot without weight is never looked up.
            if (weight == 0) continue;
            const Mat4& bone = palette[skin[i].bones[slot]];
            position +=
                (bone[0] * restPosition.x + bone[1] * restPosition.y + bone[2] * restPosition.z + bone[3]) * weight;
            // A normal is a direction, so the bone's translation, bone[3], stays out.
            normal += (bone[0] * restNormal.x + bone[1] * restNormal.y + bone[2] * restNormal.z) * weight;
        }
        vertices[i] = {position, normal};
    }
}

void ApplyMatrix(std::span<PosedVertex> vertices, const Mat4& matrix, const glm::mat3& turn) {
    for (PosedVertex& vertex : vertices) vertex = {matrix * Vec4(vertex.position, 1), turn * vertex.normal};
}

}  // namespace

// Vertices already in `posed` keep their values, since a piece writes only from its order's
// firstVertex on.
void AppendPose(std::vector<PosedVertex>& posed, const MeshRenderer& renderer, const Mesh& mesh,
                std::span<const Vec3> normals) {
    PoseBatch batch;
    batch.Add(posed, renderer, mesh, normals);
    batch.Pose(posed);
}

std::size_t PoseBatch::Add(std::vector<PosedVertex>& posed, const MeshRenderer& renderer, const Mesh& mesh,
                           std::span<const Vec3> normals) {
    // The three starts must be read before anything is appended below.
    Order order{.mesh = &mesh,
                .normals = normals,
                .firstVertex = posed.size(),
                .firstMatrix = matrices.size(),
                .isSkinned = false,
                .firstShape = shapes.size(),
                .shapeCount = 0};

    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (skinned) {
        for (std::size_t index = 0; index < mesh.blendShapes.size(); ++index) {
            // A weight of 25 becomes a share of 0.25. Shapes at 0 are left out, so that they cost
            // the workers nothing.
            const float share = skinned->BlendShapeWeight(index) / 100;
            if (share != 0) shapes.push_back({index, share});
        }
        order.shapeCount = shapes.size() - order.firstShape;
    }
    // A skinned renderer that lacks a skeleton, or whose mesh has no bone weights, is placed by
    // its object's matrix, but keeps its blend shapes.
    if (skinned && skinned->skeleton && !mesh.skin.empty()) {
        // For each bone, the matrix from the mesh at rest into the world.
        const Skeleton& skeleton = *skinned->skeleton;
        order.isSkinned = true;
        // Every entry starts as the skeleton's own matrix, which is what a bone keeps if it is
        // missing from the list or empty. The span below must be taken after this resize, which
        // may move the matrices.
        matrices.resize(matrices.size() + mesh.bindPoses.size(), skeleton.Owner().WorldMatrix());
        const std::span palette = std::span(matrices).last(mesh.bindPoses.size());
        for (std::size_t bone = 0; bone < std::min(palette.size(), skeleton.bones.size()); ++bone) {
            if (skeleton.bones[bone]) palette[bone] = skeleton.bones[bone]->WorldMatrix() * mesh.bindPoses[bone];
        }
    } else {
        const Mat4& world = renderer.Owner().WorldMatrix();
        // The normal matrix is widened to a Mat4 only to fit in the same list; PosePiece cuts it
        // back to 3 by 3.
        matrices.insert(matrices.end(), {world, Mat4(NormalMatrix(world))});
    }

    orders.push_back(order);
    // 2500 vertices give the pieces 0 to 1024, 1024 to 2048 and 2048 to 2500. A mesh without
    // vertices gives none.
    for (std::size_t from = 0; from < mesh.vertices.size(); from += kVerticesPerPiece) {
        pieces.push_back({orders.size() - 1, from, std::min(from + kVerticesPerPiece, mesh.vertices.size())});
    }
    posed.resize(posed.size() + mesh.vertices.size());
    return order.firstVertex;
}

void PoseBatch::Pose(std::span<PosedVertex> posed) {
    // No two pieces share a vertex, so they need no lock and may run in any order. They read the
    // batch's lists, which are therefore emptied only after ForEach has returned.
    Workers::ForEach(pieces.size(), [&](std::size_t piece) { PosePiece(pieces[piece], posed); });
    orders.clear();
    matrices.clear();
    shapes.clear();
    pieces.clear();
}

// The order of steps matters: blend shape offsets are in the mesh's space, so they must be added
// before the bones or the object's matrix take the vertices into the world.
void PoseBatch::PosePiece(const Piece& piece, std::span<PosedVertex> posed) const {
    const Order& order = orders[piece.order];
    const Mesh& mesh = *order.mesh;
    const std::span vertices = posed.subspan(order.firstVertex + piece.from, piece.to - piece.from);
    for (std::size_t i = piece.from; i < piece.to; ++i) {
        vertices[i - piece.from] = {mesh.vertices[i].position,
                                    order.normals.empty() ? mesh.vertices[i].normal : order.normals[i]};
    }

    for (const auto& [index, share] : std::span(shapes).subspan(order.firstShape, order.shapeCount)) {
        const BlendShape& shape = mesh.blendShapes[index];
        // A shape may hold fewer offsets than the mesh has vertices, or none of one kind; the
        // vertices beyond them stay as they are. `i` counts in the whole mesh, `vertices` from the
        // start of the piece.
        for (std::size_t i = piece.from; i < std::min(piece.to, shape.positionOffsets.size()); ++i) {
            vertices[i - piece.from].position += *shape.positionOffsets[i] * share;
        }
        for (std::size_t i = piece.from; i < std::min(piece.to, shape.normalOffsets.size()); ++i) {
            vertices[i - piece.from].normal += *shape.normalOffsets[i] * share;
        }
    }

    if (order.isSkinned) {
        ApplyBones(vertices, std::span(mesh.skin).subspan(piece.from, vertices.size()),
                   std::span(matrices).subspan(order.firstMatrix, mesh.bindPoses.size()));
    } else {
        ApplyMatrix(vertices, matrices[order.firstMatrix], glm::mat3(matrices[order.firstMatrix + 1]));
    }
}

// The main bone is the one with the largest weight; between equals the earlier slot wins, so 0.2,
// 0.4, 0.4, 0 picks slot 1. A mesh without a skin gives 0.
float ReachFromBones(const Mesh& mesh) {
    float reach = 0;
    for (std::size_t i = 0; i < mesh.skin.size(); ++i) {
        const BoneWeights& skin = mesh.skin[i];
        const Vec4 weights = *skin.weights;
        int main = 0;
        for (int slot = 1; slot < 4; ++slot) {
            if (weights[slot] > weights[main]) main = slot;
        }
        const Vec3 fromBone = mesh.bindPoses[skin.bones[main]] * Vec4(mesh.vertices[i].position, 1);
        reach = std::max(reach, glm::length(fromBone));
    }
    return reach;
}

std::vector<Vec3> WeldedNormals(const Mesh& mesh) {
    const auto placeOf = [](const Vertex& vertex) {
        constexpr float kStepsPerMetre = 4096;
        // Rounding to whole steps, about a quarter of a millimetre, gives nearly equal positions
        // one key: 1 m and 1.0001 m both become 4096.
        const glm::ivec3 steps = glm::round(vertex.position * kStepsPerMetre);
        return std::array{steps.x, steps.y, steps.z};
    };

    // Each face counts by its angle at the corner, so it does not matter how a side was cut into triangles.
    std::map<std::array<int, 3>, Vec3> sums;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](std::size_t step) -> const Vertex& {
            // Walks round the triangle that holds index i, starting at i and keeping the winding:
            // for i = 4 the corners are indices 4, 5 and 3.
            return mesh.vertices[mesh.indices[i - i % 3 + (i + step) % 3]];
        };
        const Vec3 toNext = corner(1).position - corner(0).position, toLast = corner(2).position - corner(0).position;
        const Vec3 face = glm::cross(toNext, toLast);
        const float area = glm::length(face);
        // The cross product's length goes with the sine of the corner's angle and the dot product
        // with its cosine, so atan2 gives the angle. Two halves of 45 degrees thus count as much
        // as one corner of 90. A face without area has no direction and would divide by zero.
        if (area > 0) sums[placeOf(corner(0))] += face / area * std::atan2(area, glm::dot(toNext, toLast));
    }

    std::vector<Vec3> normals;
    normals.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) normals.push_back(Normalized(sums[placeOf(vertex)]));
    return normals;
}

// The inverse transpose: a stretch by 2 along x halves a normal's x, which keeps it at right
// angles to the stretched surface.
glm::mat3 NormalMatrix(const Mat4& matrix) { return glm::transpose(glm::inverse(glm::mat3(matrix))); }
