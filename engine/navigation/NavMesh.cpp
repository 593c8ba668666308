/*
 * Builds a walkable mesh from solid colliders and finds places on it. The constructor gathers the
 * scenery, has Recast turn it into polygons and hands these to Detour; a failure at any step
 * leaves isEmpty set. Nearest then asks Detour, while OnGround sweeps the gathered colliders
 * themselves.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float kCellSize = 0.15f;
constexpr float kCellHeight = 0.05f;
constexpr float kSteepestSlopeDegrees = 45;
// These four are in cells.
constexpr int kSmallestIsland = 64;
constexpr int kSmallestRegion = 400;
constexpr float kEdgeError = 1;
constexpr int kLongestEdge = 40;
constexpr int kMaxSearchNodes = 2048;

// Over PlacedShape's corners, wound so that Recast sees the outside.
constexpr int kBoxTriangles = 12;
// Two triangles a face, each face being the four corners that share one bit of their index: 2, 6,
// 7 and 3 have bit 1 set.
constexpr std::array<int, 3 * kBoxTriangles> kBoxIndices{2, 6, 7, 2, 7, 3, 0, 5, 4, 0, 1, 5, 0, 4, 6, 0, 6, 2,
                                                         1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

// Bodies and agents are left out, as the mesh is built once and would keep them where they then
// stood.
bool IsScenery(const Collider& collider, LayerMask layers) {
    const Object& object = collider.Owner();
    return collider.IsSolid() && layers.Has(object.layer) && !object.GetInParents<Rigidbody>() &&
           !object.GetInParents<NavMeshAgent>();
}

// Round shapes count as the boxes around them.
void Rasterize(rcContext& context, const PlacedShape& shape, rcHeightfield& field) {
    std::array<Vec3, 8> corners;
    for (int index = 0; index < 8; ++index) corners[index] = shape.Corner(index);
    // Recast marks only the triangles flat enough to walk on, so the rest must begin at 0. They
    // are rasterized too, as obstacles.
    std::array<unsigned char, kBoxTriangles> areas{};
    rcMarkWalkableTriangles(&context, kSteepestSlopeDegrees, &corners[0].x, 8, kBoxIndices.data(), kBoxTriangles,
                            areas.data());
    rcRasterizeTriangles(&context, &corners[0].x, 8, kBoxIndices.data(), areas.data(), kBoxTriangles, field);
}

bool BuildPolygons(const NavMeshSurface& surface, const std::vector<Ref<Collider>>& scenery, rcPolyMesh& polygons) {
    const int headroom = static_cast<int>(std::ceil(surface.agentHeight / kCellHeight));
    const int climb = static_cast<int>(std::round(surface.stepHeight / kCellHeight));
    const int clearance = static_cast<int>(std::round(surface.agentRadius / kCellSize));
    const float *min = &surface.bounds.min.x, *max = &surface.bounds.max.x;

    rcContext context(false);
    int width = 0, depth = 0;
    rcCalcGridSize(min, max, kCellSize, &width, &depth);
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, width, depth, min, max, kCellSize, kCellHeight)) return false;
    for (const Ref<Collider>& collider : scenery) Rasterize(context, collider->Placed(), field);
    // Must come before the headroom filter: it makes obstacles within a climb of the floor below
    // walkable, and could bring back spans ruled out for a low ceiling.
    rcFilterLowHangingWalkableObstacles(&context, climb, field);
    rcFilterWalkableLowHeightSpans(&context, headroom, field);

    rcCompactHeightfield open;
    rcContourSet contours;
    // The order matters: the floor is first shrunk by the agent's radius, so that its centre can
    // be moved as a point, and the regions need the distance field.
    return rcBuildCompactHeightfield(&context, headroom, climb, field, open) &&
           rcErodeWalkableArea(&context, clearance, open) && rcBuildDistanceField(&context, open) &&
           rcBuildRegions(&context, open, 0, kSmallestIsland, kSmallestRegion) &&
           rcBuildContours(&context, open, kEdgeError, kLongestEdge, contours) &&
           rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons);
}

bool LoadPolygons(rcPolyMesh& polygons, dtNavMesh& mesh) {
    // Detour's filter passes only polygons that have a flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .cs = kCellSize,
                               .ch = kCellHeight};
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a tile without vertices, so a surface with no floor fails here.
    // DT_TILE_FREE_DATA has the mesh free the data.
    return dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace

NavMesh::NavMesh(const NavMeshSurface& surface) : stepHeight(surface.stepHeight) {
    PerRun<PhysicsWorld>().colliders.ForEach([&](Collider& collider) {
        if (IsScenery(collider, surface.layers)) scenery.emplace_back(collider);
    });
    rcPolyMesh polygons;
    isEmpty = surface.bounds.IsEmpty() || !BuildPolygons(surface, scenery, polygons) || !LoadPolygons(polygons, mesh) ||
              dtStatusFailed(query.init(&mesh, kMaxSearchNodes));
    if (isEmpty) Log::Warning("The navigation surface \"{}\" has nothing to walk on", surface.Owner().name);
}

NavMesh::Spot NavMesh::Nearest(Vec3 point, float within) const {
    Spot spot;
    const Vec3 reach(within);
    // reach is a half extent, so the box searched measures 2 * within along each axis. With no
    // polygon in it, spot.point keeps its default.
    if (!isEmpty) query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    return spot;
}

Vec3 NavMesh::OnGround(Vec3 point) const {
    PlacedShape probe;
    probe.Place(point + kUp * stepHeight);
    // The sweep starts a step above the point and may end a step and a cell below: 0.85 in all for
    // a stepHeight of 0.4. Without a hit, the point's own height stands.
    Contact ground{.point = point, .distance = 2 * stepHeight + kCellHeight};
    for (const Ref<Collider>& collider : scenery) {
        if (!collider || !probe.MayTouch(collider->Placed(), -kUp * ground.distance)) continue;
        const auto contact = probe.Sweep(collider->Placed(), -kUp, ground.distance);
        // Each accepted hit shortens the sweep for the colliders after it, so the highest ground
        // wins. A hit at distance 0 is passed over.
        if (contact && contact->distance > 0) ground = *contact;
    }
    return {point.x, ground.point.y, point.z};
}
