#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <memory>

#include "engine/navigation/NavMesh.h"

// One agent's place on the mesh, and the way from there to its destination.
class NavPath {
public:
    // Null when the point is off the mesh.
    static std::shared_ptr<NavPath> StartAt(Vec3 point);
    NavPath(std::shared_ptr<NavMesh> navMesh, NavMesh::Spot start);

    // False, and nothing changes, when the destination is far from the mesh.
    bool Find(Vec3 destination);
    void Clear();
    // Slides along the mesh's edges, and gives the place reached.
    Vec3 MoveTo(Vec3 point);

    bool Exists() const { return exists; }
    float Remaining() const { return remaining; }
    Vec3 NextCorner() const { return nextCorner; }
    Vec3 End() const;

private:
    Vec3 Position() const;
    void Straighten();

    std::shared_ptr<NavMesh> mesh;
    dtPathCorridor corridor;
    bool exists = false;
    float remaining = 0;
    Vec3 nextCorner;
};
