/*
 * Carries out the NPC states through the animator and the navigation agent handed to them. Walking
 * and running share MoveAt, which sets the agent's speed, turns the guest along its path and
 * brings the blend parameters only part of the way per call, so they need repeated entry to
 * arrive. Idling starts short tweens back to a rest value instead. Both gestures raise one shared
 * animation layer on entry and drop it again in UpdateState.
 */
#include "game/npc/NpcStates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace NPC_Behaviour {

namespace {

constexpr AnimatorId kBlend = "Blend", kVelX = "Vel_x";
constexpr int kGestureLayer = 1;

constexpr float kIdleValue = 0.001f;
constexpr float kIdleSeconds = 0.1f;
constexpr float kSettled = 1e-4f;
// Per second.
constexpr float kTurnRate = 180, kBlendRate = 15;

struct Gait {
    float speed, blend, velX;
};

constexpr Gait kWalk{1.4f, -0.3f, 6.4f};
constexpr Gait kRun{2.5f, -0.2f, 11.4f};

void EaseToIdle(Animator& animator, AnimatorId parameter) {
    const float value = animator.GetFloat(parameter);
    // Tweens that change nothing would pile up by the thousand under a pause, where each lasts ten seconds.
    if (std::abs(value - kIdleValue) < kSettled) return;
    Tween::Value(animator, value, kIdleValue, kIdleSeconds, [&animator, parameter](float step) {
        animator.SetFloat(parameter, step);
    }).SetEase(Ease::Linear);
}

// The body has already caught up with the agent's last step, so the next one lies along the velocity.
void FacePath(NavMeshAgent& agent) {
    // A zero velocity has no direction to look along, so a standing guest keeps its facing.
    if (agent.Velocity() == Vec3()) return;
    Object& guest = agent.Owner();
    guest.SetRotation(Slerp(guest.Rotation(), LookRotation(agent.Velocity()), Time::Delta() * kTurnRate));
}

void MoveAt(const Gait& gait, Animator& animator, NavMeshAgent& agent) {
    agent.speed = gait.speed;
    // The speed is set before this check, so a guest whose animator lacks the parameter still
    // moves, but without turning or blending here.
    if (!animator.HasParameter(kBlend)) return;
    FacePath(agent);
    // At 60 frames a second this is 15 / 60 = 0.25, a quarter of the remaining gap per frame. A
    // frame longer than 1/15 s would give more than 1, and the clamp keeps it from overshooting.
    const float fraction = Clamp01(Time::Delta() * kBlendRate);
    animator.SetFloat(kBlend, Lerp(animator.GetFloat(kBlend), gait.blend, fraction));
    animator.SetFloat(kVelX, Lerp(animator.GetFloat(kVelX), gait.velX, fraction));
}

void BeginGesture(Animator& animator, AnimatorId trigger) {
    animator.SetTrigger(trigger);
    animator.SetLayerWeight(kGestureLayer, 1);
}

}  // namespace

void IdleState::EnterState(Animator& controller, NavMeshAgent& /*agent*/) const {
    if (!controller.HasParameter(kBlend)) return;
    EaseToIdle(controller, kBlend);
    if (controller.HasParameter(kVelX)) EaseToIdle(controller, kVelX);
}

void WalkForwardState::EnterState(Animator& controller, NavMeshAgent& agent) const { MoveAt(kWalk, controller, agent); }

void RunState::EnterState(Animator& controller, NavMeshAgent& agent) const { MoveAt(kRun, controller, agent); }

void GestureState1::EnterState(Animator& controller, NavMeshAgent& /*agent*/) const {
    BeginGesture(controller, "Gesture1");
}

void GestureState1::UpdateState(Animator& controller) const { controller.SetLayerWeight(kGestureLayer, 0); }

void GestureState2::EnterState(Animator& controller, NavMeshAgent& /*agent*/) const {
    BeginGesture(controller, "Gesture2");
}

void GestureState2::UpdateState(Animator& controller) const { controller.SetLayerWeight(kGestureLayer, 0); }

}  // namespace NPC_Behaviour
