#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

class FreeBody;

// Lets its object fly, fall and bounce, with the shape of the object's first solid collider. While that collider is
// disabled, or without one, it passes through everything.
class Rigidbody final : public Component {
public:
    float mass = 1;  // Kilograms.
    // Off, the body stays where its transform puts it and nothing pushes it, until an impulse flings it. From then on
    // it falls like any other.
    bool useGravity = true;
    // The share of its speed that it keeps in a bounce.
    float bounciness = 0.35f;
    // How fast an impulse turns it head over heels, in radians per metre of sideways flight.
    float tumble = 0.6f;

    // An instant change of momentum, in the world's axes.
    void AddImpulse(Vec3 impulse);
    Vec3 Velocity() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    FreeBody& Release();

    Transient<std::shared_ptr<FreeBody>> body;
};
