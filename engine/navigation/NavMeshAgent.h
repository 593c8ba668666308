#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Rostered.h"
#include "engine/core/Transient.h"

class NavPath;

// Walks to a destination on the navigation mesh. It gives way to other agents where it can, but always arrives.
// Enabling it puts it where its object stands.
class NavMeshAgent final : public Rostered<NavMeshAgent> {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 480;  // Degrees per second.
    float radius = 0.35f;      // The room that it leaves to other agents.
    // A stopped agent stands still, keeps its path and still takes a destination.
    bool isStopped = false;

    // Finds a path at once, to the nearest point that can be reached. False when the agent is not on the mesh.
    bool SetDestination(Vec3 destination);
    void ResetPath();
    // Arriving clears the path and the velocity.
    bool HasPath() const;
    // Paths are found at once, so none is ever pending.
    bool IsPathPending() const { return false; }
    // Along the path; 0 without one.
    float RemainingDistance() const;
    bool IsOnNavMesh();

    Vec3 Velocity() const { return velocity; }
    // Where the agent has got to, and so where its object belongs.
    Vec3 NextPosition() const { return position; }

    // On, as at the start, the agent moves and turns its object, and follows when someone else moves it. Off, it
    // leaves the object to a controller.
    void SetDrivesTransform(bool drives);

    // Called by the runtime.
    static void AdvanceAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void SnapToTransform();
    void FollowTransform();
    void Advance(float seconds);
    void Steer(float seconds);
    Vec3 GiveWay(Vec3 direction) const;

    Transient<std::shared_ptr<NavPath>> path;
    Vec3 position, velocity;
    Vec3 lastTransformPosition;
    bool drivesTransform = true;
};
