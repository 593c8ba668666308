/*
 * Runs Bullet in fixed steps and reports what has entered a trigger. Advance saves up frame time
 * in secondsOwed and spends it in calls to Step, which lets the free bodies take up outside
 * changes, updates the obstacles, simulates, shows the bodies where they ended and compares the
 * overlaps with the earlier ones. The time left over places the objects between the last two
 * states. Colliders carried by a free body are kept out of the obstacles, or the body would
 * collide with its own shape.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/FreeBody.h"
#include "engine/physics/Physics.h"

namespace {

constexpr double kStepSeconds = 1.0 / 120;

// Bullet's defaults reserve megabytes for thousands of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
}

// Whether `shape` overlaps `other` now, or has touched it at any point of the stride that it has just made.
bool Met(const PlacedShape& shape, const PlacedShape& other, Vec3 stride) {
    // The check looks back from where the shape is now, hence the minus: after a stride of (0, 0,
    // 0.3) it sweeps 0.3 towards -z and finds a thin trigger already left behind.
    if (!shape.MayTouch(other, -stride) || shape.HasVanished() || other.HasVanished()) return false;
    return shape.GapTo(other).distance <= 0 || shape.Sweep(other, Normalized(-stride), glm::length(stride));
}

}  // namespace

struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Comes last, since it is built from the others and must be destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {
    Dynamics().setGravity(ToBullet(Physics::kGravity));
    // Without this a fast body is braked just short of what it hits, and never bounces.
    simulation->world.setApplySpeculativeContactRestitution(true);
}

// Defined here because deleting a Simulation needs its full type.
PhysicsWorld::~PhysicsWorld() = default;

btDynamicsWorld& PhysicsWorld::Dynamics() { return simulation->world; }

template <class Visit>
void PhysicsWorld::ForEachFreeBody(Visit visit) {
    bodies.ForEach([&](Rigidbody& rigidbody) {
        if (rigidbody.body || rigidbody.useGravity) visit(rigidbody.Release());
    });
}

void PhysicsWorld::Advance(float seconds) {
    bool anyFree = false;
    ForEachFreeBody([&](FreeBody&) { anyFree = true; });
    if (!anyFree) {
        // The next body to be let go must not inherit time from before.
        secondsOwed = 0;
        ReportTriggers();
        return;
    }
    secondsOwed += seconds;
    // A frame of 0.02 seconds is 2.4 steps: two run here, and the objects are then shown 0.4 of
    // the way through the second.
    while (secondsOwed >= kStepSeconds) {
        Step();
        secondsOwed -= kStepSeconds;
    }
    ForEachFreeBody([this](FreeBody& body) {
        // Show overwrites the object's position, so a move made since the last step has to be
        // taken up first.
        body.FollowObject();
        body.Show(static_cast<float>(secondsOwed / kStepSeconds));
    });
}

void PhysicsWorld::Step() {
    ForEachFreeBody([](FreeBody& body) {
        body.FollowObject();
        body.BeginStep();
    });
    // Decided anew before each step, since a collider may have become a trigger, shrunk to nothing
    // or been let go. Placed also brings the shape to where its object is now.
    colliders.ForEach([this](Collider& collider) {
        SetObstacle(collider.Placed(), collider.IsSolid() && !collider.Placed().HasVanished() && !CarrierOf(collider));
    });
    // With zero substeps Bullet advances by exactly the time given, instead of dividing it by a
    // fixed step of its own.
    simulation->world.stepSimulation(kStepSeconds, 0);
    // The trigger check uses shapes placed from their objects, so these must stand at the end of
    // the step first.
    ForEachFreeBody([](FreeBody& body) { body.Show(1); });
    ReportTriggers();
}

void PhysicsWorld::SetObstacle(PlacedShape& shape, bool isObstacle) {
    btCollisionObject& obstacle = shape.Obstacle();
    // An object has a broadphase handle only while it is in the world, so repeated calls do
    // nothing and cannot add it twice.
    if (isObstacle == (obstacle.getBroadphaseHandle() != nullptr)) return;
    if (isObstacle) {
        Dynamics().addCollisionObject(&obstacle, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    } else {
        Dynamics().removeCollisionObject(&obstacle);
    }
}

const FreeBody* PhysicsWorld::CarrierOf(const Collider& collider) {
    const FreeBody* carrier = nullptr;
    bodies.ForEach([&](const Rigidbody& rigidbody) {
        if (rigidbody.body && collider.Owner().IsInside(rigidbody.Owner())) carrier = rigidbody.body.get();
    });
    return carrier;
}

void PhysicsWorld::FindOverlaps() {
    bool anyTrigger = false;
    colliders.ForEach([&](const Collider& collider) { anyTrigger |= collider.isTrigger; });
    if (!anyTrigger) return;

    candidates.clear();
    colliders.ForEach([this](Collider& collider) {
        if (collider.isFence) return;
        const FreeBody* carrier = CarrierOf(collider);
        candidates.push_back({&collider, &collider.Placed(), carrier ? carrier->Stride() : Vec3()});
    });
    for (const Candidate& trigger : candidates) {
        if (!trigger.collider->isTrigger) continue;
        for (const Candidate& other : candidates) {
            // Two triggers would find each other twice. With triggers at places 0 and 2, the pair
            // is kept when 0 is the outer one and skipped when 2 is.
            const bool foundFromOtherSide = other.collider->isTrigger && &other < &trigger;
            if (foundFromOtherSide || &other.collider->Owner() == &trigger.collider->Owner()) continue;
            // Only the relative stride counts, so two shapes carried along at the same velocity
            // sweep nothing.
            if (Met(*trigger.shape, *other.shape, trigger.stride - other.stride)) {
                overlaps.emplace_back(trigger.collider, other.collider);
            }
        }
    }
}

void PhysicsWorld::ReportTriggers() {
    // The last result becomes the one to compare with, and both lists keep their memory.
    std::swap(overlaps, earlierOverlaps);
    overlaps.clear();
    FindOverlaps();

    // A callback may disable or destroy anything.
    const auto notify = [](const Ref<Collider>& collider, const Ref<Collider>& other) {
        if (collider && other) collider->Owner().NotifyTriggerEnter(*other);
    };
    const auto isEnabled = [](const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); };
    for (const Overlap& overlap : overlaps) {
        const auto& [trigger, other] = overlap;
        // A pair that was there last time is passed over, so staying inside a trigger is reported
        // once.
        if (!isEnabled(trigger) || !isEnabled(other) || std::ranges::count(earlierOverlaps, overlap)) continue;
        notify(trigger, other);
        notify(other, trigger);
    }
}
