#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <vector>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"

// A surface's baked mesh, with what Detour needs to search it. It is empty when nothing can be walked on.
class NavMesh {
public:
    struct Spot {
        dtPolyRef polygon = 0;  // Zero: nowhere.
        Vec3 point;
    };

    explicit NavMesh(const NavMeshSurface& surface);

    Spot Nearest(Vec3 point, float within) const;
    // The point moved up or down onto the real ground, which the mesh follows only to a cell's height.
    Vec3 OnGround(Vec3 point) const;

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    std::vector<Ref<Collider>> scenery;
    float stepHeight;
    dtNavMesh mesh;
    bool isEmpty = true;
};
