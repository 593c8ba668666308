/*
 * Picks a guest's animation from the way its navigation agent moves and, for the RTS type, sends
 * the agent to where the player taps. OnFrame handles the tap first, then enters idle, walk or run
 * by the distance left. The agent does not move the body itself: OnAnimatorMove copies the agent's
 * next position to it, so the two stay together only while that callback runs.
 */
#include "game/npc/NpcController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace NPC_Behaviour {

namespace {

// Distances from the destination.
constexpr float kIdleWithin = 0.1f, kWalkWithin = 0.5f;
constexpr float kTapReach = 100;
// A tap this close to the guest halts it.
constexpr float kHaltWithin = 0.5f;

}  // namespace

bool NpcController::HasParameter(const Animator& animator, std::string_view parameterName) {
    return animator.HasParameter(parameterName);
}

void NpcController::Gesture1() { Enter(gestureState1); }

void NpcController::Gesture2() { Enter(gestureState2); }

void NpcController::OnFirstFrame() {
    if (!_agent) _agent = Owner().Get<NavMeshAgent>();
    if (_agent) _agent->SetDrivesTransform(false);
    _animator = Owner().GetInChildren<Animator>();
    gesture1.AddListener(*this, &NpcController::Gesture1);
    gesture2.AddListener(*this, &NpcController::Gesture2);
    if (!_animator) return;
    _animator->moved.Subscribe(*this, &NpcController::OnAnimatorMove);
    if (isAnimationChangeAllowed) VaryClip();
}

void NpcController::VaryClip() {
    if (!_animator->Controller() || newClip.empty()) return;
    // Works on a copy, so that the override does not reach other guests using the same controller.
    auto varied = std::make_shared<AnimatorController>(*_animator->Controller());
    varied->OverrideClips(stateName, [this] { return Random().Pick(newClip); });
    _animator->SetController(std::move(varied));
}

void NpcController::OnFrame() {
    if (!_agent) return;
    // A tap under a pause or a panel is the panel's.
    const std::optional<Vec2> tap = Time::IsHeld() ? std::nullopt : Input::PrimaryPress();
    if (controllerType == ControllerType::RTS && tap) FollowTap(*tap);

    const float remaining = _agent->RemainingDistance();
    // A runner slows to a walk before it can idle. With 0.3 left, a running guest starts walking
    // and a walking one goes on; at 0.05 a runner still walks for this frame and idles on the
    // next.
    if (!_run && remaining < kIdleWithin) {
        Enter(idleState);
        _numberOfClicks = 0;
    } else if (_run && remaining < kWalkWithin) {
        Enter(_walkForwardState);
        _run = false;
        _numberOfClicks = 0;
    }

    _agent->isStopped = !_agent->HasPath() && _agent->Velocity() == Vec3();
    // Returning here keeps the idle state entered above; an agent that still has a path or speed
    // goes on to walk or run.
    if (_agent->isStopped) return;
    // Entered on every frame, so a speed that others give the agent lasts one frame at most.
    if (_run) {
        Enter(runState);
    } else {
        Enter(_walkForwardState);
    }
}

void NpcController::FollowTap(Vec2 screenPoint) {
    // Tested before the tap is counted, so it takes a third quick tap to run: the second finds a
    // count of 1, the third finds 2. A slower tap leaves _run as it is, and idling sets the count
    // back to 0.
    if (Time::Now() - _lastClickTime <= doubleClickTimeThreshold) _run = _numberOfClicks > 1;
    _lastClickTime = Time::Now();
    ++_numberOfClicks;

    const Ref<Camera> camera = Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(screenPoint), kTapReach) : std::nullopt;
    // A tap that hits nothing keeps the old destination but has already been counted.
    if (!hit) return;
    if (glm::distance(hit->point, Owner().Position()) > kHaltWithin) {
        _agent->SetDestination(hit->point);
    } else {
        _agent->ResetPath();
    }
}

void NpcController::Enter(const NpcBaseState& state) {
    _npcState = &state;
    // Gestures can arrive without an animator or an agent; the state is then only recorded.
    if (_animator && _agent) _npcState->EnterState(*_animator, *_agent);
}

// A disabled animator never calls this, which is what lets a punched guest fly.
void NpcController::OnAnimatorMove() {
    if (_agent && Owner().Position() != _agent->NextPosition()) Owner().SetPosition(_agent->NextPosition());
}

}  // namespace NPC_Behaviour
