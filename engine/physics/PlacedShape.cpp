#include "engine/physics/PlacedShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

namespace {

// Bullet divides by a shape's measures.
constexpr float kLeastMeasure = 1e-4f;
// Bullet rounds a box's edges by its margin.
constexpr double kEdgeRadius = 0.005;
constexpr double kHullMargin = 0.001;
constexpr float kTouching = 1e-4f;
// A flatter approach than this is a slide along the surface.
constexpr float kLeastApproach = 1e-4f;
constexpr int kMaxAdvances = 24;

}  // namespace

PlacedShape::PlacedShape() : storage(std::in_place_type<btSphereShape>, 0), shape(&std::get<btSphereShape>(storage)) {
    // Bullet multiplies the two sides' values, so these leave the choice to the body.
    obstacle.setFriction(1);
    obstacle.setRestitution(1);
}

void PlacedShape::MakeBox(Vec3 size) {
    shape = &storage.emplace<btBoxShape>(ToBullet(glm::max(size / 2.f, kLeastMeasure)));
    shape->setMargin(std::min(shape->getMargin(), kEdgeRadius));
}

void PlacedShape::MakeSphere(float radius) { shape = &storage.emplace<btSphereShape>(std::max(radius, kLeastMeasure)); }

void PlacedShape::MakeCapsule(float radius, float height) {
    shape = &storage.emplace<btCapsuleShape>(std::max(radius, kLeastMeasure), std::max(height - 2 * radius, 0.f));
}

void PlacedShape::MakeHull(const std::vector<Vec3>& corners, Vec3 scale) {
    auto& hull = storage.emplace<btConvexHullShape>();
    for (const Vec3& corner : corners) hull.addPoint(ToBullet(corner), false);
    hull.recalcLocalAabb();
    hull.setLocalScaling(ToBullet(glm::max(scale, kLeastMeasure)));
    // A hull grows by its margin on every side, and it is to keep to what it was made around.
    hull.setMargin(kHullMargin);
    shape = &hull;
}

void PlacedShape::Place(Vec3 center, Quat rotation) {
    obstacle.setCollisionShape(shape);
    obstacle.setWorldTransform(ToBullet(center, rotation));
    btVector3 min, max;
    shape->getAabb(obstacle.getWorldTransform(), min, max);
    bounds = {FromBullet(min), FromBullet(max)};
}

Vec3 PlacedShape::Corner(int index) const {
    btVector3 min, max;
    shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 corner((index & 1 ? max : min).x(), (index & 2 ? max : min).y(), (index & 4 ? max : min).z());
    return FromBullet(obstacle.getWorldTransform() * corner);
}

Contact PlacedShape::GapTo(const PlacedShape& other, const btVector3& shift) const {
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = obstacle.getWorldTransform();
    poses.m_transformA.getOrigin() += shift;
    poses.m_transformB = other.obstacle.getWorldTransform();

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector closest;
    btGjkPairDetector(shape, other.shape, &simplex, &penetration).getClosestPoints(poses, closest, nullptr);
    // Bullet gives up only on shapes that lie deep in each other.
    if (!closest.m_hasResult) return {bounds.Center(), kUp, 0};
    return {FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld),
            static_cast<float>(closest.m_distance)};
}

// Between convex shapes it is always safe to go on as far as the plane that separates them.
std::optional<Contact> PlacedShape::Sweep(const PlacedShape& other, Vec3 direction, float maxDistance) const {
    double gone = 0;
    for (int advance = 0; advance < kMaxAdvances && gone <= maxDistance; ++advance) {
        const Contact gap = GapTo(other, ToBullet(direction) * gone);
        const float approach = -glm::dot(direction, gap.normal);
        if (approach < kLeastApproach) break;
        if (gap.distance < kTouching) return Contact{gap.point, gap.normal, static_cast<float>(gone)};
        gone += gap.distance / approach;
    }
    return std::nullopt;
}
