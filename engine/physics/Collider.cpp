/*
 * Gives each collider a shape in world space, made at first use and refreshed when its object's
 * move count has changed. Placed passes the world scale to Resize, which each kind answers in its
 * own way, and then sets position and rotation.
 */
#include "engine/physics/Collider.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

Bounds Collider::WorldBounds() { return Placed().WorldBounds(); }

PlacedShape& Collider::Placed() {
    const Object& object = Owner();
    if (placed && placedAtMove == object.MoveCount()) return *placed;
    if (!placed) placed = std::make_shared<PlacedShape>();

    const Mat4& world = object.WorldMatrix();
    // The length of a matrix column is the scale along that axis, whatever the rotation, and so is
    // never negative.
    Resize(*placed, {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    placed->Place(object.ToWorld(center), object.Rotation());
    placedAtMove = object.MoveCount();
    return *placed;
}

void Collider::OnEnable() { PerRun<PhysicsWorld>().colliders.Add(*this); }

void Collider::OnDisable() {
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    world.colliders.Remove(*this);
    // Step visits only listed colliders, so it would not take this obstacle out of Bullet's world
    // later.
    if (placed) world.SetObstacle(*placed, false);
}

void BoxCollider::Resize(PlacedShape& shape, Vec3 worldScale) const { shape.MakeBox(size * worldScale); }

void SphereCollider::Resize(PlacedShape& shape, Vec3 worldScale) const {
    // A sphere has one radius, so the largest scale wins: 0.5 at scale (1, 2, 1) gives 1.
    shape.MakeSphere(radius * std::max({worldScale.x, worldScale.y, worldScale.z}));
}

void CapsuleCollider::Resize(PlacedShape& shape, Vec3 worldScale) const {
    shape.MakeCapsule(radius * std::max(worldScale.x, worldScale.z), height * worldScale.y);
}

HullCollider::HullCollider(const std::vector<Vec3>& points) : Collider({}) {
    btConvexHullComputer hull;
    if (!points.empty()) hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(FromBullet(hull.vertices[i]));
}

void HullCollider::Resize(PlacedShape& shape, Vec3 worldScale) const { shape.MakeHull(corners, worldScale); }
