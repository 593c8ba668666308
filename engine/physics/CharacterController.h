#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Moves an upright capsule, whose pivot is at its feet, against solid colliders and fences. It is no collider itself:
// casts and thrown things pass through it.
class CharacterController final : public Component {
public:
    float radius = 0.3f;
    float height = 1.8f;

    // Goes as far as it can and slides along what is in the way. It adds no gravity.
    void Move(Vec3 motion);
    // Whether the last move was stopped from below.
    bool IsGrounded() const { return grounded; }

private:
    bool grounded = false;
};
