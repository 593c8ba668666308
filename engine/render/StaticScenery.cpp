#include "engine/render/StaticScenery.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/Posing.h"

namespace {

using Square = std::pair<int, int>;
using MeshesBySquare = std::map<Square, Mesh>;

// Squares are small around the origin, where the cameras are and culling pays, and grow with the distance from it.
Square SquareOf(Vec3 point) {
    constexpr float kFirstSide = 4;
    const auto step = [](float metres) {
        return static_cast<int>(std::floor(1.5f * std::asinh(metres / kFirstSide / 1.5f)));
    };
    return {step(point.x), step(point.z)};
}

void AddTriangles(MeshesBySquare& meshes, const MeshRenderer& renderer) {
    const Mesh& source = *renderer.mesh;
    std::vector<PosedVertex> posed;
    AppendPose(posed, renderer, source);
    const bool mirrored = glm::determinant(renderer.Owner().WorldMatrix()) < 0;

    // Where each of the source's vertices was last copied to.
    struct Copy {
        const Mesh* mesh = nullptr;
        std::uint32_t index = 0;
    };
    std::vector<Copy> copies(posed.size());

    for (std::size_t first = 0; first < source.indices.size(); first += 3) {
        std::array corners{source.indices[first], source.indices[first + 1], source.indices[first + 2]};
        if (mirrored) std::swap(corners[1], corners[2]);
        const Vec3 center =
            (posed[corners[0]].position + posed[corners[1]].position + posed[corners[2]].position) / 3.f;
        Mesh& mesh = meshes[SquareOf(center)];
        for (const std::uint32_t corner : corners) {
            if (copies[corner].mesh != &mesh) {
                copies[corner] = {&mesh, static_cast<std::uint32_t>(mesh.vertices.size())};
                Vertex& vertex = mesh.vertices.emplace_back(source.vertices[corner]);
                vertex.position = posed[corner].position;
                vertex.normal = posed[corner].normal;
                vertex.color = vertex.color * renderer.material.color;
            }
            mesh.indices.push_back(copies[corner].index);
        }
    }
}

}  // namespace

bool StaticScenery::Takes(const MeshRenderer& renderer) {
    return renderer.isStatic && renderer.mesh && !renderer.distantMesh && renderer.material.IsSolid();
}

void StaticScenery::Refresh() {
    present.clear();
    PerRun<Roster<MeshRenderer>>().ForEach([&](MeshRenderer& renderer) {
        if (!Takes(renderer)) return;
        const Object& object = renderer.Owner();
        present.push_back(
            {renderer, renderer.mesh, object.MoveCount(), {renderer.material, object.layer, renderer.castsShadow}});
    });
    if (present == merged) return;
    merged = present;
    Merge();
}

void StaticScenery::Merge() {
    std::vector<std::pair<Look, MeshesBySquare>> groups;
    for (const Source& source : merged) {
        // The colour goes into the vertices, so that it keeps no two meshes apart.
        Look look = source.look;
        look.material.color = kWhite;
        auto group = std::ranges::find(groups, look, [](const auto& known) { return known.first; });
        if (group == groups.end()) group = groups.insert(group, {look, {}});
        AddTriangles(group->second, *source.renderer);
    }

    batches.clear();
    for (auto& [look, meshes] : groups) {
        for (auto& [square, mesh] : meshes) batches.push_back({std::make_shared<Mesh>(std::move(mesh)), look});
    }
    ++revision;
}
