#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Roster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/Rigidbody.h"

class btDynamicsWorld;

// The run's enabled colliders and bodies. Bullet's simulation runs only while a body is free.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    Roster<Collider> colliders;
    Roster<Rigidbody> bodies;

    void Advance(float seconds);

    btDynamicsWorld& Dynamics();
    // Whether free bodies bounce off the shape.
    void SetObstacle(PlacedShape& shape, bool isObstacle);
    // The free body that the collider moves with; null when there is none.
    const FreeBody* CarrierOf(const Collider& collider);

private:
    struct Simulation;
    struct Candidate {
        Collider* collider;
        const PlacedShape* shape;
        Vec3 stride;
    };
    using Overlap = std::pair<Ref<Collider>, Ref<Collider>>;

    template <class Visit>
    void ForEachFreeBody(Visit visit);
    void Step();
    void FindOverlaps();
    void ReportTriggers();

    std::unique_ptr<Simulation> simulation;
    double secondsOwed = 0;
    std::vector<Overlap> overlaps, earlierOverlaps;
    std::vector<Candidate> candidates;  // Kept between steps only for its memory.
};
