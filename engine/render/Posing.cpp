#include "engine/render/Posing.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// For each bone, the matrix from the mesh at rest into the world.
struct Palette : std::vector<Mat4> {};

void ApplyBlendShapes(std::span<PosedVertex> vertices, const SkinnedMeshRenderer& renderer, const Mesh& mesh) {
    for (std::size_t index = 0; index < mesh.blendShapes.size(); ++index) {
        const BlendShape& shape = mesh.blendShapes[index];
        const float share = renderer.BlendShapeWeight(index) / 100;
        if (share == 0) continue;
        for (std::size_t i = 0; i < shape.positionOffsets.size(); ++i) {
            vertices[i].position += *shape.positionOffsets[i] * share;
        }
        for (std::size_t i = 0; i < shape.normalOffsets.size(); ++i)
            vertices[i].normal += *shape.normalOffsets[i] * share;
    }
}

void ApplyBones(std::span<PosedVertex> vertices, const Skeleton& skeleton, const Mesh& mesh) {
    Palette& palette = PerRun<Palette>();
    palette.assign(mesh.bindPoses.size(), skeleton.Owner().WorldMatrix());
    for (std::size_t bone = 0; bone < std::min(palette.size(), skeleton.bones.size()); ++bone) {
        if (skeleton.bones[bone]) palette[bone] = skeleton.bones[bone]->WorldMatrix() * mesh.bindPoses[bone];
    }

    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto [restPosition, restNormal] = vertices[i];
        const BoneWeights& skin = mesh.skin[i];
        const Vec4 weights = *skin.weights;
        Vec4 position, normal;
        for (int slot = 0; slot < 4; ++slot) {
            const float weight = weights[slot];
            if (weight == 0) continue;
            const Mat4& bone = palette[skin.bones[slot]];
            position +=
                (bone[0] * restPosition.x + bone[1] * restPosition.y + bone[2] * restPosition.z + bone[3]) * weight;
            normal += (bone[0] * restNormal.x + bone[1] * restNormal.y + bone[2] * restNormal.z) * weight;
        }
        vertices[i] = {position, normal};
    }
}

void ApplyMatrix(std::span<PosedVertex> vertices, const Mat4& matrix) {
    const glm::mat3 turn = NormalMatrix(matrix);
    for (PosedVertex& vertex : vertices) vertex = {matrix * Vec4(vertex.position, 1), turn * vertex.normal};
}

}  // namespace

void AppendPose(std::vector<PosedVertex>& posed, const MeshRenderer& renderer, const Mesh& mesh,
                std::span<const Vec3> normals) {
    posed.resize(posed.size() + mesh.vertices.size());
    const std::span<PosedVertex> vertices = std::span(posed).last(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.vertices[i].position, normals.empty() ? mesh.vertices[i].normal : normals[i]};
    }

    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (skinned) ApplyBlendShapes(vertices, *skinned, mesh);
    if (skinned && skinned->skeleton && !mesh.skin.empty()) {
        ApplyBones(vertices, *skinned->skeleton, mesh);
    } else {
        ApplyMatrix(vertices, renderer.Owner().WorldMatrix());
    }
}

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
        const glm::ivec3 steps = glm::round(vertex.position * kStepsPerMetre);
        return std::array{steps.x, steps.y, steps.z};
    };

    // Each face counts by its angle at the corner, so it does not matter how a side was cut into triangles.
    std::map<std::array<int, 3>, Vec3> sums;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](std::size_t step) -> const Vertex& {
            return mesh.vertices[mesh.indices[i - i % 3 + (i + step) % 3]];
        };
        const Vec3 toNext = corner(1).position - corner(0).position, toLast = corner(2).position - corner(0).position;
        const Vec3 face = glm::cross(toNext, toLast);
        const float area = glm::length(face);
        if (area > 0) sums[placeOf(corner(0))] += face / area * std::atan2(area, glm::dot(toNext, toLast));
    }

    std::vector<Vec3> normals;
    normals.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) normals.push_back(Normalized(sums[placeOf(vertex)]));
    return normals;
}

glm::mat3 NormalMatrix(const Mat4& matrix) { return glm::transpose(glm::inverse(glm::mat3(matrix))); }
