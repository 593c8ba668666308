#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "game/player/PlayerInputs.h"
#include "shared/Singleton.h"

class PlayerMovement;

// Turns the player's input actions into plain events. No other code reads the actions.
class PlayerController final : public Singleton<PlayerController>, public PlayerInputs::IPlayerInputActions {
public:
    // On every change, and with zero on release.
    Event<Vec2> OnMoveEvent;
    Event<> OnJumpEvent, OnJumpCancelledEvent;
    Event<> OnSprintEvent, OnSprintCancelledEvent;
    Event<> OnInteractWith, OnThrowEvent, OnUseEvent;
    // A press on the screen or of the left mouse button.
    Event<> OnTapEvent;

    // Builds and enables the input, once. It then lasts as long as the controller.
    void Init();

private:
    void OnFirstFrame() override;

    void OnMove(const ActionContext& context) override;
    void OnJump(const ActionContext& context) override;
    void OnSprint(const ActionContext& context) override;
    void OnInteract(const ActionContext& context) override;
    void OnThrow(const ActionContext& context) override;
    void OnUse(const ActionContext& context) override;
    void OnTap(const ActionContext& /*context*/) override {}
    void OnTapOnPosition(const ActionContext& context) override;

    Transient<std::unique_ptr<PlayerInputs>> _playerInputs;
    Ref<PlayerMovement> _playerMovement;
};
