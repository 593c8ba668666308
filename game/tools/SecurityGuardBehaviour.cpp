#include "game/tools/SecurityGuardBehaviour.h"

#include <stdexcept>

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

// In real time, unlike the line's side of the removal: a pause does not hold the guard back.
Routine SecurityGuardBehaviour::RemoveGuest(Ref<Object> guest) {
    _anim->SetBool(Walk, true);
    _spline->Play();
    guest->Get<CapsuleCollider>()->SetEnabled(false);

    co_await RealSeconds(1);
    Owner().layer = Layer::PlayerHands;
    _anim->SetBool(Walk, false);
    _anim->SetTrigger(Punch);

    co_await RealSeconds(1.6);
    if (guest) Throw(*guest->Get<Animator>(), *guest->Get<NPC_Behaviour::NpcController>()->rb, kUpAndLeft);

    co_await RealSeconds(1.4);
    guardVanishVfx->Play();
    _interactableMaker->SetCanInteract(false);
    _interactableMaker->UnFocus();
    _meshRenderer->SetEnabled(false);
    Owner().layer = Layer::Props;

    co_await RealSeconds(1);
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
