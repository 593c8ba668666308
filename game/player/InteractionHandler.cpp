#include "game/player/InteractionHandler.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/player/Aim.h"
#include "game/player/PlayerController.h"
#include "game/tools/TollmereGameManager.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float kReach = 7;
constexpr float kShrinkSeconds = 3;

// Outlives the scene.
struct AimSwitch {
    bool _isInteractionEnabled = true;
    Job comingBack;
};

// To empty hands only: a tool may come to hand while the aim is held off for something else, such as the close-up.
Routine SwitchAimOnSoon() {
    co_await RealSeconds(0.5);
    // Nothing comes back to hand under a pause or a panel: the aim returns once the game runs again.
    co_await Until([] { return !Time::IsHeld(); });
    const auto hub = TollmereGameManager::Instance();
    if (!hub || !hub->IsAnyToolInHand()) PerRun<AimSwitch>()._isInteractionEnabled = true;
}

}  // namespace

// Whatever switches the aim off also ends a return that is on its way: otherwise a tool taken in that half second, such
// as the bomb from its screen control, would be held with the aim on, and F would take a second one or decide.
void InteractionHandler::DisablePlayerInteraction() {
    AimSwitch& aim = PerRun<AimSwitch>();
    aim._isInteractionEnabled = false;
    aim.comingBack.Kill();
    // At once, so that a press later in this frame finds nothing in focus.
    if (const auto handler = Instance()) handler->UnfocusCurrentInteractable();
}

void InteractionHandler::EnablePlayerInteraction() {
    AimSwitch& aim = PerRun<AimSwitch>();
    if (!aim.comingBack.IsRunning()) aim.comingBack = StartDetachedTask(SwitchAimOnSoon());
}

void InteractionHandler::OnFirstFrame() {
    // The last scene may have been left with a tool in hand.
    PerRun<AimSwitch>()._isInteractionEnabled = true;
    cam = Camera::Main();
    if (const auto input = PlayerController::Instance())
        input->OnInteractWith.Subscribe(*this, &InteractionHandler::Interact);
    StartRoutine(AimLoop());
}

Routine InteractionHandler::AimLoop() {
    while (true) {
        co_await EndOfFrame();
        PerformRaycast();
    }
}

void InteractionHandler::PerformRaycast() {
    UnfocusCurrentInteractable();
    if (!PerRun<AimSwitch>()._isInteractionEnabled) return;
    if (const auto hit = Physics::Raycast(AimRay(*cam), kReach, ~layerToIgnore)) {
        tmp = hit->object->tag == Tag::Npc;
        HandleHit(hit->object->Get<IInteractable>());
    }
}

void InteractionHandler::HandleHit(const Ref<IInteractable>& hit) {
    if (!hit) return;
    currentInteractable = hit;
    hasFocus = true;
    hit->Focus();
    centerKnob->color = kGreen;
    if (const auto hud = UIManager::Instance(); hud && hit->CanInteract()) hud->InteractionState(true, tmp);
}

void InteractionHandler::UnfocusCurrentInteractable() {
    if (!std::exchange(hasFocus, false)) return;
    if (currentInteractable) currentInteractable->UnFocus();
    currentInteractable = nullptr;
    if (const auto hud = UIManager::Instance()) hud->InteractionState(false, false);
    centerKnob->color = kWhite;
}

void InteractionHandler::Interact() {
    if (currentInteractable) currentInteractable->Interact();
}

void InteractionHandler::ThrowObject(const Object& tool) {
    Object& copy = Instantiate(tool, throwOrigin->Position(), throwOrigin->Rotation());
    Ref<Rigidbody> body = copy.Get<Rigidbody>();
    if (!body) body = copy.Add<Rigidbody>();
    body->AddImpulse(throwOrigin->Forward() * throwForce);
    Tween::Scale(copy, {}, kShrinkSeconds);
    copy.DestroyAfter(destroyDelay);
    anyEvent.Invoke();
}
