#include "engine/render/StaticScenery.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/Posing.h"

namespace {

// The batch that a triangle belongs in.
struct Lot {
    int column, row;
    bool isFine;

    friend auto operator<=>(const Lot&, const Lot&) = default;
};

using MeshesByLot = std::map<Lot, Mesh>;

// The cameras stand near the origin. So the squares are small there, where culling pays, and grow with the distance
// from it, as does the size of a triangle that looks small.
Lot LotOf(Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kFirstSide = 4.5f, kFineEdgePerMetre = 0.07f;
    const auto step = [](float metres) { return static_cast<int>(std::floor(std::asinh(metres / kFirstSide))); };
    const Vec3 center = (a + b + c) / 3.f;
    const float longestEdge = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    return {step(center.x), step(center.z),
            longestEdge < kFineEdgePerMetre * std::max(glm::length(center), kFirstSide)};
}

void AddTriangles(MeshesByLot& meshes, const MeshRenderer& renderer) {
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
        Mesh& mesh = meshes[LotOf(posed[corners[0]].position, posed[corners[1]].position, posed[corners[2]].position)];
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
    std::vector<std::pair<Look, MeshesByLot>> groups;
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
        for (auto& [lot, mesh] : meshes) batches.push_back({std::make_shared<Mesh>(std::move(mesh)), look, lot.isFine});
    }
    ++revision;
}
