#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

struct CastHit {
    Ref<Collider> collider;
    Ref<Object> object;  // The collider's own.
    Vec3 point;
    Vec3 normal;
    float distance = 0;  // How far the ray or the sphere's centre went.
};

// Casts find the nearest enabled collider, solid or trigger, whose object is on one of the layers, and skip those that
// they start in. They see every move made so far, and allocate nothing.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kDefaultCastLayers);
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                  LayerMask layers = kDefaultCastLayers);

// Called by the runtime: moves the rigid bodies by this frame's game time and reports what entered a trigger.
void Advance();

}  // namespace Physics
