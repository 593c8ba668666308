/*
 * Merges static meshes in two steps. NoteChanges lists the renderers that Takes accepts and
 * compares the list with the one noted before; Merge then groups the noted ones by look, and
 * AddTriangles poses each into the world and deals its triangles out to one mesh per Lot. Merge
 * works from the noted list, so NoteChanges must come first, but it reads meshes and matrices
 * through the renderers as they stand when it is called.
 */
#include "engine/render/StaticScenery.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/render/Posing.h"

namespace {

// The batch that a triangle belongs in.
struct Lot {
    int column, row;
    Grain grain;

    friend auto operator<=>(const Lot&, const Lot&) = default;
};

using MeshesByLot = std::map<Lot, Mesh>;

// The cameras stand near the origin. So the squares are small there, where culling pays, and grow with the distance
// from it, as does the size of a triangle that looks small.
Lot LotOf(Vec3 a, Vec3 b, Vec3 c, float gloss) {
    // Distance counts as at least 4.5 m, so near the origin a triangle is fine if its longest edge
    // is below 0.315 m; at 10 m the limit is 0.7 m.
    constexpr float kFirstSide = 4.5f, kFineEdgePerMetre = 0.07f, kLeastPolish = 0.2f;
    const Vec3 center = (a + b + c) / 3.f;
    const float distance = std::max(glm::length(center), kFirstSide);
    const float longestEdge = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    const Grain ifLarge = gloss >= kLeastPolish && distance < 2 * kFirstSide ? Grain::Polished : Grain::Broad;
    // asinh is nearly even close to 0 and logarithmic far out, so the squares' borders lie at 0,
    // about 5.3, 16 and 45 m, and likewise on the negative side. A centre at 10 m falls in step 1,
    // one at -3 m in step -1.
    const auto step = [](float metres) { return static_cast<int>(std::floor(std::asinh(metres / kFirstSide))); };
    // A small triangle is Fine even if it is glossy and near.
    return {step(center.x), step(center.z), longestEdge < kFineEdgePerMetre * distance ? Grain::Fine : ifLarge};
}

void AddTriangles(MeshesByLot& meshes, const MeshRenderer& renderer) {
    const Mesh& source = *renderer.mesh;
    std::vector<PosedVertex> posed;
    AppendPose(posed, renderer, source);
    const bool mirrored = glm::determinant(renderer.Owner().WorldMatrix()) < 0;

    // Where each of the source's vertices was last copied to.
    struct Copy {
        // May be kept while lots are added, because a std::map does not move its elements.
        const Mesh* mesh = nullptr;
        std::uint32_t index = 0;
    };
    std::vector<Copy> copies(posed.size());

    for (std::size_t first = 0; first < source.indices.size(); first += 3) {
        std::array corners{source.indices[first], source.indices[first + 1], source.indices[first + 2]};
        // Mirroring turns a triangle's winding round, and the merged mesh has no matrix left to
        // tell of it, so corners 1, 2, 3 are stored as 1, 3, 2.
        if (mirrored) std::swap(corners[1], corners[2]);
        Mesh& mesh = meshes[LotOf(posed[corners[0]].position, posed[corners[1]].position, posed[corners[2]].position,
                                  *source.vertices[corners[0]].gloss)];
        for (const std::uint32_t corner : corners) {
            // Triangles in the same lot share a vertex; a corner that was last copied to another
            // lot's mesh needs a new copy here, since indices count within one mesh.
            if (copies[corner].mesh != &mesh) {
                copies[corner] = {&mesh, static_cast<std::uint32_t>(mesh.vertices.size())};
                Vertex& vertex = mesh.vertices.emplace_back(source.vertices[corner]);
                vertex.position = posed[corner].position;
                vertex.normal = posed[corner].normal;
                vertex.color = *vertex.color * renderer.material.color;
            }
            mesh.indices.push_back(copies[corner].index);
        }
    }
}

}  // namespace

bool StaticScenery::Takes(const MeshRenderer& renderer) {
    // A batch has a single mesh for all distances, so a renderer with a distant mesh is drawn by
    // itself.
    return renderer.isStatic && renderer.mesh && !renderer.distantMesh && renderer.material.IsSolid();
}

bool StaticScenery::NoteChanges() {
    present.clear();
    MeshRenderer::Enabled().ForEach([&](MeshRenderer& renderer) {
        if (!Takes(renderer)) return;
        const Object& object = renderer.Owner();
        // The move count stands in for the matrix in the comparison.
        present.push_back(
            {renderer, renderer.mesh, object.MoveCount(), {renderer.material, object.layer, renderer.castsShadow}});
    });
    if (present == noted) return false;
    noted = present;
    return true;
}

std::vector<StaticScenery::Batch> StaticScenery::Merge() const {
    std::vector<std::pair<Look, MeshesByLot>> groups;
    for (const Source& source : noted) {
        // The colour goes into the vertices, so that it keeps no two meshes apart.
        Look look = source.look;
        look.material.color = kWhite;
        // Looks can be compared for equality but have no order, hence the search through a list.
        auto group = std::ranges::find(groups, look, [](const auto& known) { return known.first; });
        if (group == groups.end()) group = groups.insert(group, {look, {}});
        AddTriangles(group->second, *source.renderer);
    }

    std::vector<Batch> batches;
    for (auto& [look, meshes] : groups) {
        for (auto& [lot, mesh] : meshes) batches.push_back({std::move(mesh), look, lot.grain});
    }
    return batches;
}
