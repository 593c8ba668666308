/*
 * Ties a Bullet body to its object in both directions. Before a step, FollowObject takes up a
 * position set from outside and the state of the collider; after it, Show writes a blend of the
 * transform before the step and the current one back to the object. Both rely on shownAt, the
 * position last written or read here: any difference from it counts as a move by someone else.
 */
#include "engine/physics/FreeBody.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace {

constexpr float kLeastMass = 0.001f;
constexpr double kFriction = 0.6;
constexpr double kRollingFriction = 0.01;
constexpr double kAngularDamping = 0.2;
// Keeps a body that starts out tiny from spinning wildly.
constexpr double kLeastInertiaPerKilogram = 1e-4;

Ref<Collider> FirstSolidCollider(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->IsSolid()) return collider;
    }
    return nullptr;
}

btRigidBody::btRigidBodyConstructionInfo Describe(const Rigidbody& settings, btConvexShape& shape) {
    // Bullet treats a mass of zero as a static body, which would never fall.
    const double mass = std::max(settings.mass, kLeastMass);
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    inertia.setMax(btVector3(mass, mass, mass) * kLeastInertiaPerKilogram);

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_restitution = settings.bounciness;
    info.m_friction = kFriction;
    info.m_rollingFriction = info.m_spinningFriction = kRollingFriction;
    info.m_angularDamping = kAngularDamping;
    return info;
}

}  // namespace

// The order of the members matters: Describe needs Shape, which needs the collider or the
// fallback, and the collider is looked up on the object.
FreeBody::FreeBody(const Rigidbody& settings, btDynamicsWorld& dynamics)
    : object(settings.Owner()),
      world(dynamics),
      collider(FirstSolidCollider(object)),
      body(Describe(settings, Shape())) {
    // A sleeping body would hang in the air when it shrinks or its support goes.
    body.setActivationState(DISABLE_DEACTIVATION);
    JumpToObject();
    world.addRigidBody(&body);
}

FreeBody::~FreeBody() { world.removeRigidBody(&body); }

void FreeBody::Push(Vec3 impulse, float tumble) {
    body.applyCentralImpulse(ToBullet(impulse));
    // The axis is level and at right angles to the push, so the body rolls the way it is pushed:
    // an impulse along z spins it about x.
    const btVector3 spin = ToBullet(glm::cross(kUp, impulse) * tumble) * body.getInvMass();
    body.setAngularVelocity(body.getAngularVelocity() + spin);
}

void FreeBody::FollowObject() {
    if (object.Position() != shownAt) JumpToObject();
    body.setCollisionFlags(collider && collider->IsActiveAndEnabled() ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);

    // A step longer than the body is thick is swept, so that it cannot jump a thin wall.
    btVector3 min, max;
    // Measured without rotation, since the bounds of a tilted body would hide how thin it is.
    Shape().getAabb(btTransform::getIdentity(), min, max);
    const double innerRadius = max[max.minAxis()];
    body.setCcdMotionThreshold(innerRadius);
    body.setCcdSweptSphereRadius(innerRadius / 2);
}

void FreeBody::Show(float fraction) {
    const btTransform& now = body.getWorldTransform();
    object.SetRotation(Slerp(FromBullet(before.getRotation()), FromBullet(now.getRotation()), fraction));
    const Vec3 center = FromBullet(before.getOrigin().lerp(now.getOrigin(), fraction));
    // Bullet moves the centre, but the object is placed by its pivot, so the object shifts by the
    // distance between the two centres. The rotation has to be set first, because Center depends
    // on it.
    object.SetPosition(center + object.Position() - Center());
    shownAt = object.Position();
}

void FreeBody::JumpToObject() {
    // Setting this as well keeps Show from blending across the jump and Stride from counting it.
    before = ToBullet(Center(), object.Rotation());
    body.setCenterOfMassTransform(before);
    shownAt = object.Position();
}
