/*
 * Lets tests compare points by distance and place box colliders in one call.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

MATCHER_P2(IsNear, point, tolerance,
           fmt::format("is within {} of ({}, {}, {})", tolerance, point.x, point.y, point.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    // The bound is inclusive, so a tolerance of 0 still accepts an exactly equal point.
    return glm::distance(arg, point) <= tolerance;
}

inline BoxCollider& AddBox(Vec3 center, Vec3 size) { return Object::Create("Box", center).Add<BoxCollider>(size); }

// Its top is at height zero.
inline BoxCollider& AddGround() { return AddBox({0, -0.5f, 0}, {400, 1, 400}); }
