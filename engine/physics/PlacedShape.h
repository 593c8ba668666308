#pragma once

#include <btBulletDynamicsCommon.h>

#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return glm::dquat(q.w(), q.x(), q.y(), q.z()); }

// Where two shapes are closest, on the one that was asked about.
struct Contact {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// A convex shape at its place in the world, and the geometry questions that can be put to two of them.
class PlacedShape {
public:
    // A point at the origin.
    PlacedShape();
    PlacedShape(const PlacedShape&) = delete;
    PlacedShape& operator=(const PlacedShape&) = delete;

    // Each of these is followed by Place.
    void MakeBox(Vec3 size);
    void MakeSphere(float radius);
    void MakeCapsule(float radius, float height);
    void MakeHull(const std::vector<Vec3>& corners, Vec3 scale);
    void Place(Vec3 center, Quat rotation = {});

    const Bounds& WorldBounds() const { return bounds; }
    // Scaled down to nothing.
    bool HasVanished() const { return glm::length(bounds.Size()) < kVanishingSize; }
    btConvexShape& Shape() { return *shape; }
    btCollisionObject& Obstacle() { return obstacle; }
    // The corner of the tightest box that turns with the shape; the index's three bits choose its x, y and z.
    Vec3 Corner(int index) const;

    // The distance is negative where the two overlap.
    Contact GapTo(const PlacedShape& other) const { return GapTo(other, {0, 0, 0}); }
    // Where this shape first presses on the other as it moves; the distance is the way gone by then.
    std::optional<Contact> Sweep(const PlacedShape& other, Vec3 direction, float maxDistance) const;
    // The quick test that comes before those two.
    bool MayTouch(const PlacedShape& other, Vec3 motion) const {
        const Vec3 min = bounds.min + glm::min(motion, 0.f), max = bounds.max + glm::max(motion, 0.f);
        return glm::all(glm::lessThanEqual(min, other.bounds.max) && glm::lessThanEqual(other.bounds.min, max));
    }

private:
    static constexpr float kVanishingSize = 0.001f;

    Contact GapTo(const PlacedShape& other, const btVector3& shift) const;

    std::variant<btSphereShape, btBoxShape, btCapsuleShape, btConvexHullShape> storage;
    btConvexShape* shape;
    // Without mass, so it stands still. Bullet's bounce of a fast body crashes on a plain collision object.
    btRigidBody obstacle{0, nullptr, nullptr};
    Bounds bounds;
};
