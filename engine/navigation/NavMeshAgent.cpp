#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavPath.h"

namespace {

constexpr float kArrivalDistance = 0.02f;
// The share of its speed that an agent keeps while it turns about.
constexpr float kTurningPace = 0.1f;
constexpr float kLookAhead = 2;
// Above one, an agent is clear of another before it draws level.
constexpr float kEagerness = 2;
// The tangent of the widest swerve. Being finite, it leaves every step some progress.
constexpr float kMaxSwerve = 1.2f;

Vec3 FlatDirection(Vec3 vector) { return Normalized({vector.x, 0, vector.z}); }

}  // namespace

bool NavMeshAgent::SetDestination(Vec3 destination) { return IsOnNavMesh() && path->Find(destination); }

void NavMeshAgent::ResetPath() {
    if (path) path->Clear();
    velocity = {};
}

bool NavMeshAgent::HasPath() const { return path && path->Exists(); }

float NavMeshAgent::RemainingDistance() const { return path ? path->Remaining() : 0; }

bool NavMeshAgent::IsOnNavMesh() {
    if (!IsActiveAndEnabled()) return false;
    FollowTransform();
    if (!path) path = NavPath::StartAt(position);
    return path != nullptr;
}

void NavMeshAgent::SetDrivesTransform(bool drives) {
    FollowTransform();
    drivesTransform = drives;
}

void NavMeshAgent::AdvanceAll() {
    if (Time::Delta() > 0) Enabled().ForEach([](NavMeshAgent& agent) { agent.Advance(Time::Delta()); });
}

void NavMeshAgent::OnEnable() {
    Rostered::OnEnable();
    SnapToTransform();
}

void NavMeshAgent::OnDisable() {
    Rostered::OnDisable();
    ResetPath();
}

void NavMeshAgent::SnapToTransform() {
    position = lastTransformPosition = Owner().Position();
    velocity = {};
    path.reset();
}

void NavMeshAgent::FollowTransform() {
    if (drivesTransform && Owner().Position() != lastTransformPosition) SnapToTransform();
}

void NavMeshAgent::Advance(float seconds) {
    FollowTransform();
    if (isStopped || !HasPath()) {
        velocity = {};
        return;
    }

    Steer(seconds);
    if (path->Remaining() <= std::max(glm::length(velocity) * seconds, kArrivalDistance)) {
        position = path->MoveTo(path->End());
        ResetPath();
    } else {
        position = path->MoveTo(position + velocity * seconds);
    }

    if (!drivesTransform) return;
    Owner().SetPosition(position);
    lastTransformPosition = Owner().Position();
    if (velocity != Vec3()) Owner().SetRotation(LookRotation(FlatDirection(velocity)));
}

// The velocity swings round from where the object faces, so whoever faces along it turns smoothly.
void NavMeshAgent::Steer(float seconds) {
    const Vec3 wanted = GiveWay(FlatDirection(path->NextCorner() - position));
    const Vec3 heading = velocity == Vec3() ? Owner().Forward() : velocity;
    const float yaw = std::atan2(heading.x, heading.z);
    const float offCourse = std::remainder(std::atan2(wanted.x, wanted.z) - yaw, 2 * kPi);
    const float maxTurn = glm::radians(angularSpeed) * seconds;
    const float turn = std::clamp(offCourse, -maxTurn, maxTurn);

    const float stillStopsInTime = std::sqrt(2 * acceleration * path->Remaining());
    // Any faster, and it could circle a near destination for ever.
    const float stillTurnsInTime =
        glm::radians(angularSpeed) * path->Remaining() / std::max(4 * std::abs(std::sin(offCourse)), 1e-3f);
    const float limit =
        std::min({speed, stillStopsInTime, stillTurnsInTime}) * std::max(std::cos(offCourse - turn), kTurningPace);
    const float pace = std::min(glm::length(velocity) + acceleration * seconds, limit);
    velocity = Vec3(std::sin(yaw + turn), 0, std::cos(yaw + turn)) * pace;
}

Vec3 NavMeshAgent::GiveWay(Vec3 direction) const {
    const Vec3 right = glm::cross(kUp, direction);
    float swerve = 0;
    Enabled().ForEach([&](const NavMeshAgent& other) {
        const Vec3 offset = other.position - position;
        const float ahead = glm::dot(offset, direction), aside = glm::dot(offset, right);
        const float room = radius + other.radius;
        // Whoever stands on the destination itself cannot be walked round.
        if (ahead <= 0 || ahead > std::min(kLookAhead, path->Remaining() - room) || std::abs(aside) >= room) return;
        // Nor need one who is walking on ahead.
        if (glm::dot(other.velocity, direction) > speed / 2) return;
        swerve += (aside > 0 ? aside - room : aside + room) / std::max(ahead, radius) * kEagerness;
    });
    return direction + right * std::clamp(swerve, -kMaxSwerve, kMaxSwerve);
}
