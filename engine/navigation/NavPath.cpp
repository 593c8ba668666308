#include "engine/navigation/NavPath.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace {

constexpr int kMaxPolygons = 256;
constexpr int kMaxCorners = 32;
// How far from the mesh an agent and a destination may lie.
constexpr float kAgentReach = 1;
constexpr float kDestinationReach = 5;

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

std::shared_ptr<NavPath> NavPath::StartAt(Vec3 point) {
    const std::shared_ptr<NavMesh> mesh = NavMeshSurface::ActiveMesh();
    const NavMesh::Spot start = mesh ? mesh->Nearest(point, kAgentReach) : NavMesh::Spot();
    return start.polygon ? std::make_shared<NavPath>(mesh, start) : nullptr;
}

NavPath::NavPath(std::shared_ptr<NavMesh> navMesh, NavMesh::Spot start) : mesh(std::move(navMesh)) {
    corridor.init(kMaxPolygons);
    corridor.reset(start.polygon, &start.point.x);
}

bool NavPath::Find(Vec3 destination) {
    const NavMesh::Spot goal = mesh->Nearest(destination, kDestinationReach);
    if (!goal.polygon) return false;

    // The corridor needs one slot to spare.
    std::array<dtPolyRef, kMaxPolygons - 1> polygons;
    int count = 0;
    mesh->query.findPath(corridor.getFirstPoly(), goal.polygon, corridor.getPos(), &goal.point.x, &mesh->filter,
                         polygons.data(), &count, polygons.size());
    if (count == 0) return false;

    // Where the goal is walled off, the search ends on the polygon nearest to it.
    Vec3 end;
    mesh->query.closestPointOnPoly(polygons[count - 1], &goal.point.x, &end.x, nullptr);
    corridor.setCorridor(&end.x, polygons.data(), count);
    exists = true;
    Straighten();
    return true;
}

void NavPath::Clear() {
    const Vec3 position = Position();
    corridor.reset(corridor.getFirstPoly(), &position.x);
    exists = false;
    remaining = 0;
}

Vec3 NavPath::MoveTo(Vec3 point) {
    corridor.movePosition(&point.x, &mesh->query, &mesh->filter);
    Straighten();
    return mesh->OnGround(Position());
}

Vec3 NavPath::End() const { return glm::make_vec3(corridor.getTarget()); }

Vec3 NavPath::Position() const { return glm::make_vec3(corridor.getPos()); }

void NavPath::Straighten() {
    std::array<Vec3, kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    const auto findCorners = [&] {
        return corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners, &mesh->query,
                                    &mesh->filter);
    };
    int count = findCorners();
    // The search goes from edge to edge, which leaves needless corners on open ground.
    if (count > 1) {
        corridor.optimizePathVisibility(&corners[1].x, FlatDistance(Position(), corners[1]), &mesh->query,
                                        &mesh->filter);
        count = findCorners();
    }

    // Detour leaves out a corner that has all but been reached, the last one too.
    if (count == 0) corners[count++] = End();
    nextCorner = corners[0];
    remaining = FlatDistance(Position(), nextCorner);
    for (int index = 1; index < count; ++index) remaining += FlatDistance(corners[index - 1], corners[index]);
}
