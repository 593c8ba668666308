#include "game/tools/SecurityGuardBehaviour.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/Layers.h"
#include "game/guests/QueueManager.h"
#include "game/npc/NpcController.h"
#include "game/tools/TollmereGameManager.h"

namespace {

constexpr Vec3 kUpAndLeft{-1, 1, 0};
constexpr float kPunchImpulse = 25;

}  // namespace

void SecurityGuardBehaviour::Behaviour() {
    const Ref<Object> guest = CurrentGuest();
    if (!guest || !AwaitsDecision(*guest) || removal.IsRunning()) return;
    TollmereGameManager::Instance()->queueManager->StartNpcPunchRoutine();
    removal = StartTask(RemoveGuest(guest));
}

void SecurityGuardBehaviour::TweenBehaviour() { throw std::logic_error("The guard has no TweenBehaviour."); }

// In real time, unlike the line's side of the removal: a pause does not hold the guard back. Each step is timed from
// the call, so that late frames do not add up.
Routine SecurityGuardBehaviour::RemoveGuest(Ref<Object> guest) {
    const double called = Time::RealNow();
    const auto at = [called](double seconds) { return RealSeconds(called + seconds - Time::RealNow()); };
    _anim->SetBool(Walk, true);
    _spline->Play();
    guest->Get<CapsuleCollider>()->SetEnabled(false);

    co_await at(1);
    Owner().layer = Layer::PlayerHands;
    _anim->SetBool(Walk, false);
    _anim->SetTrigger(Punch);

    co_await at(2.6);
    if (guest) Throw(*guest->Get<Animator>(), *guest->Get<NPC_Behaviour::NpcController>()->rb, kUpAndLeft);

    co_await at(4);
    guardVanishVfx->Play();
    _interactableMaker->SetCanInteract(false);
    _interactableMaker->UnFocus();
    _meshRenderer->SetEnabled(false);
    Owner().layer = Layer::Props;

    co_await at(5);
    _spline->Restart(false);
    guardVanishVfx->Play();
    _meshRenderer->SetEnabled(true);
}

void SecurityGuardBehaviour::Throw(Animator& animator, Rigidbody& body, Vec3 direction) {
    punchSfx->Play();
    // Without its movement callback the guest no longer follows the navigation agent, and is free to fly.
    animator.SetEnabled(false);
    body.AddImpulse(direction * kPunchImpulse);
}
