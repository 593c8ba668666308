/*
 * Casts by sweeping a sphere against the enabled colliders; a ray is a sphere of radius zero.
 * Advance passes the frame's time on to the physics world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Physics {

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    PlacedShape sphere;
    sphere.MakeSphere(radius);
    sphere.Place(ray.origin);

    std::optional<CastHit> nearest;
    PerRun<PhysicsWorld>().colliders.ForEach([&](Collider& collider) {
        if (collider.isFence || !layers.Has(collider.Owner().layer)) return;
        const PlacedShape& shape = collider.Placed();
        // After a hit at 3 in a cast of 10, the remaining colliders are swept only up to 3, so a
        // farther one cannot replace it.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (!sphere.MayTouch(shape, ray.direction * reach) || shape.HasVanished()) return;
        if (const auto contact = sphere.Sweep(shape, ray.direction, reach); contact && contact->distance > 0) {
            nearest = {collider, collider.Owner(), contact->point, contact->normal, contact->distance};
        }
    });
    return nearest;
}

void Advance() { PerRun<PhysicsWorld>().Advance(Time::Delta()); }

}  // namespace Physics
