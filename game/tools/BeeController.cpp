/*
 * Takes a bee through one visit as a single routine: lock, fly out, circle, fly home, wait,
 * unlock. The flights repeat a one-frame step until it reports arrival, and a guest who vanishes
 * ends the current stage early, so the way home is still flown. Availability is passed on to the
 * swarm's buttons.
 */
#include "game/tools/BeeController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/tools/BeeSwarmManager.h"

namespace {

constexpr float kArrivedWithin = 0.05f;
// Per second.
constexpr float kTurnRate = 5, kHoverFollowRate = 8;

}  // namespace

void BeeController::FlyToNPC(Ref<Object> npc) {
    if (!isAvailable || isFlyingToNpc || isReturning || !npc) return;
    targetNPC = npc;
    npcAnimator = npc->GetInChildren<Animator>();
    // A random start on the circle keeps bees sent to the same guest from flying on top of one
    // another.
    hoverPhaseOffset = Random().Range(0.f, 2 * kPi);
    StartRoutine(Visit());
}

Routine BeeController::Visit() {
    SetAvailable(false);
    isFlyingToNpc = true;
    while (targetNPC && !FlyTowards(AboveTarget())) co_await NextFrame();
    isFlyingToNpc = false;
    co_await Hover();
    isReturning = true;
    while (!FlyTowards(startPoint)) co_await NextFrame();
    isReturning = false;
    co_await Seconds(delayBeforeReEnable);
    SetAvailable(true);
}

Routine BeeController::Hover() {
    Scare(true);
    // The guest is checked again after each frame's wait, before AboveTarget reads its position.
    for (float elapsed = 0; targetNPC && elapsed < hoverDuration;) {
        elapsed += Time::Delta();
        // At 0.8 turns a second, one second adds about 5 radians, and the default three seconds
        // make 2.4 turns.
        const float angle = hoverPhaseOffset + elapsed * hoverSpeed * 2 * kPi;
        const float bob = std::sin(2 * elapsed + hoverPhaseOffset) * bobAmount;
        const Vec3 goal = AboveTarget() + Vec3(std::cos(angle) * hoverRadius, bob, std::sin(angle) * hoverRadius);
        // At 60 frames a second the bee closes about 13% of the gap each frame. The clamp matters
        // for frames longer than 0.125 s, where the factor would pass 1.
        Owner().SetPosition(Lerp(Owner().Position(), goal, Clamp01(kHoverFollowRate * Time::Delta())));
        TurnTowards(AboveTarget());
        co_await NextFrame();
    }
    Scare(false);
    targetNPC = nullptr;
    npcAnimator = nullptr;
}

bool BeeController::FlyTowards(Vec3 goal) {
    Owner().SetPosition(MoveTowards(Owner().Position(), goal, moveSpeed * Time::Delta()));
    TurnTowards(goal);
    return glm::distance(Owner().Position(), goal) < kArrivedWithin;
}

void BeeController::TurnTowards(Vec3 point) {
    const Vec3 direction = Normalized(point - Owner().Position());
    // Standing exactly on the point gives no direction to look in, so the bee keeps its rotation.
    if (direction == Vec3()) return;
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), kTurnRate * Time::Delta()));
}

void BeeController::Scare(bool scared) {
    if (npcAnimator) npcAnimator->SetBool(scaredBoolParam, scared);
}

void BeeController::SetAvailable(bool available) {
    isAvailable = available;
    if (const auto swarm = BeeSwarmManager::instance()) swarm->SetButtonsInteractable(available);
}
