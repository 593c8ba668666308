#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/Rigidbody.h"

// A rigid body that has been let go: Bullet moves its centre, and it carries its object along.
class FreeBody {
public:
    FreeBody(const Rigidbody& settings, btDynamicsWorld& dynamics);
    ~FreeBody();
    FreeBody(const FreeBody&) = delete;
    FreeBody& operator=(const FreeBody&) = delete;

    void Push(Vec3 impulse, float tumble);
    Vec3 Velocity() const { return FromBullet(body.getLinearVelocity()); }
    // How far the last step took it.
    Vec3 Stride() const { return FromBullet(body.getWorldTransform().getOrigin() - before.getOrigin()); }

    // Takes up what others have done to the object and its collider.
    void FollowObject();
    void BeginStep() { before = body.getWorldTransform(); }
    // Puts the object at this fraction of the last step.
    void Show(float fraction);

private:
    btConvexShape& Shape() { return collider ? collider->Placed().Shape() : fallback; }
    Vec3 Center() const { return object.ToWorld(collider ? collider->center : Vec3()); }
    void JumpToObject();

    Object& object;
    btDynamicsWorld& world;
    Ref<Collider> collider;
    btSphereShape fallback{0.1};
    btRigidBody body;
    btTransform before;
    Vec3 shownAt;
};
