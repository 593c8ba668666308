#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

class PlacedShape;

// A shape that casts hit and bodies bounce off while it is enabled. It follows its object's position, rotation and
// scale. Its measures are in the object's own space; they are read when it is first used and after each move.
class Collider : public Component {
public:
    Vec3 center;
    // A trigger stops nothing. Casts hit it, and what enters it is reported to both objects.
    bool isTrigger = false;
    // A fence stops the character and exists for nothing else.
    bool isFence = false;

    bool IsSolid() const { return !isTrigger && !isFence; }
    // In the world, whether or not the collider is enabled.
    Bounds WorldBounds();
    // For the physics and the navigation: the shape where it is now.
    PlacedShape& Placed();

protected:
    explicit Collider(Vec3 localCenter) : center(localCenter) {}

private:
    virtual void Resize(PlacedShape& shape, Vec3 worldScale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Transient<std::shared_ptr<PlacedShape>> placed;
    std::uint32_t placedAtMove = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 localCenter = {}) : Collider(localCenter), size(boxSize) {}

    Vec3 size;

private:
    void Resize(PlacedShape& shape, Vec3 worldScale) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 localCenter = {})
        : Collider(localCenter), radius(sphereRadius) {}

    float radius;

private:
    void Resize(PlacedShape& shape, Vec3 worldScale) const override;
};

// Along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Vec3 localCenter = {})
        : Collider(localCenter), radius(capsuleRadius), height(capsuleHeight) {}

    float radius;
    float height;  // From tip to tip.

private:
    void Resize(PlacedShape& shape, Vec3 worldScale) const override;
};

// The smallest convex shape around the points, which are in the object's own space: it fits a round or slanted thing
// that a box would overshoot.
class HullCollider final : public Collider {
public:
    // Keeps only the points on the hull.
    explicit HullCollider(const std::vector<Vec3>& points);

    std::vector<Vec3> corners;

private:
    void Resize(PlacedShape& shape, Vec3 worldScale) const override;
};
