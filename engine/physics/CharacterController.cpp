/*
 * Moves a capsule past the colliders by sweeping and sliding. Move first pushes the capsule out of
 * what it already overlaps, then sweeps it along the motion, stops at the nearest hit and spends
 * the rest along the surface, for up to four rounds. The object itself is placed only once, at the
 * end.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// Enough for the floor and the two walls of a corner.
constexpr int kMaxSlides = 4;
// The cosine of the steepest slope that counts as ground.
constexpr float kLeastGroundNormal = 0.7f;
constexpr float kAllowedOverlap = 0.001f;
constexpr float kLeastMotion = 1e-7f;

template <class Visit>
void ForEachObstacleNear(const Object& character, const PlacedShape& capsule, Vec3 motion, Visit visit) {
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    world.colliders.ForEach([&](Collider& collider) {
        if (collider.isTrigger) return;
        const PlacedShape& shape = collider.Placed();
        if (!capsule.MayTouch(shape, motion) || shape.HasVanished() || world.CarrierOf(collider)) return;
        if (!collider.Owner().IsInside(character)) visit(shape);
    });
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    Vec3 feet = Owner().Position();
    PlacedShape capsule;
    capsule.MakeCapsule(radius, height);
    const auto shift = [&](Vec3 offset) {
        feet += offset;
        capsule.Place(feet + kUp * (height / 2));
    };
    shift({});

    ForEachObstacleNear(Owner(), capsule, {}, [&](const PlacedShape& obstacle) {
        const Contact gap = capsule.GapTo(obstacle);
        // An overlap of 0.05 has a distance of -0.05, so the capsule shifts 0.05 along the normal.
        // The next obstacle is measured from there.
        if (gap.distance < -kAllowedOverlap) shift(gap.normal * -gap.distance);
    });

    grounded = false;
    for (int slide = 0; slide < kMaxSlides && glm::length(motion) > kLeastMotion; ++slide) {
        const float length = glm::length(motion);
        const Vec3 direction = motion / length;
        Contact first{.distance = length};
        ForEachObstacleNear(Owner(), capsule, motion, [&](const PlacedShape& obstacle) {
            first = capsule.Sweep(obstacle, direction, first.distance).value_or(first);
        });
        shift(direction * first.distance);

        // Without a hit the whole length is used up, so nothing remains and the loop ends.
        motion = direction * (length - first.distance);
        if (first.normal.y >= kLeastGroundNormal) {
            grounded = true;
            // Its own weight must not slide the character down a gentle slope.
            motion.y = std::max(motion.y, 0.f);
        }
        // Removes only the part that runs into the surface: at a wall with normal (-1, 0, 0), a
        // remainder of (0.03, 0, 0.04) becomes (0, 0, 0.04).
        motion -= first.normal * std::min(glm::dot(motion, first.normal), 0.f);
    }
    Owner().SetPosition(feet);
}
