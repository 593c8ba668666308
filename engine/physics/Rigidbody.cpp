/*
 * Enters the body in the run's physics world while it is enabled. The simulated body is made only
 * when Release is first called; until then Velocity is zero, and disabling drops it again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/PerRun.h"
#include "engine/physics/FreeBody.h"
#include "engine/physics/PhysicsWorld.h"

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (IsActiveAndEnabled()) Release().Push(impulse, tumble);
}

Vec3 Rigidbody::Velocity() const { return body ? body->Velocity() : Vec3(); }

void Rigidbody::OnEnable() { PerRun<PhysicsWorld>().bodies.Add(*this); }

void Rigidbody::OnDisable() {
    PerRun<PhysicsWorld>().bodies.Remove(*this);
    body.reset();
}

FreeBody& Rigidbody::Release() {
    if (!body) body = std::make_shared<FreeBody>(*this, PerRun<PhysicsWorld>().Dynamics());
    return *body;
}
