/*
 * Receives the callbacks of the action map and raises the matching events for its subscribers.
 * Init has to run before any input arrives; PlayerMovement calls it on its first frame. Buttons
 * are reduced to a press and, for jump and sprint, a release, while movement passes its value on
 * in every phase.
 */
#include "game/player/PlayerController.h"

#include "game/player/PlayerMovement.h"

namespace {

// Other phases are dropped, so a button that is started but not yet performed raises nothing.
void RaiseOnPress(const ActionContext& context, const Event<>& pressed) {
    if (context.phase == ActionPhase::Performed) pressed.Raise();
}

void RaiseOnPressAndRelease(const ActionContext& context, const Event<>& pressed, const Event<>& released) {
    RaiseOnPress(context, pressed);
    if (context.phase == ActionPhase::Cancelled) released.Raise();
}

}  // namespace

void PlayerController::Init() {
    if (_playerInputs) return;
    _playerInputs = std::make_unique<PlayerInputs>();
    // Hooked up before the map is enabled, so that a change raised by enabling it would already be
    // heard.
    _playerInputs->PlayerInput.SetCallbacks(this);
    _playerInputs->PlayerInput.Enable();
}

void PlayerController::OnFirstFrame() { _playerMovement = Owner().Get<PlayerMovement>(); }

void PlayerController::OnMove(const ActionContext& context) { OnMoveEvent.Raise(context.value); }

void PlayerController::OnJump(const ActionContext& context) {
    RaiseOnPressAndRelease(context, OnJumpEvent, OnJumpCancelledEvent);
}

void PlayerController::OnSprint(const ActionContext& context) {
    RaiseOnPressAndRelease(context, OnSprintEvent, OnSprintCancelledEvent);
}

void PlayerController::OnInteract(const ActionContext& context) { RaiseOnPress(context, OnInteractWith); }

void PlayerController::OnThrow(const ActionContext& context) { RaiseOnPress(context, OnThrowEvent); }

void PlayerController::OnUse(const ActionContext& context) { RaiseOnPress(context, OnUseEvent); }

void PlayerController::OnTapOnPosition(const ActionContext& context) { RaiseOnPress(context, OnTapEvent); }
