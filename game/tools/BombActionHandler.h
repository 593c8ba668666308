/*
 * Gives the shared hand tool empty Use handlers and a throw, and adds its own steps to being
 * hidden.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/HandTool.h"

// The bomb in the player's hand. It can only be thrown.
class BombActionHandler final : public HandTool {
public:
    BombActionHandler() : HandTool({.offersUseAtOnce = false, .hidesExtras = true}) {}

    SceneEvent<> AnyEventOnDisable;

    void UseThis() override {}
    void UnUseThis() override {}
    void Throw() override { InteractionHandler::Instance()->ThrowBomb(); }

private:
    void OnDisable() override {
        AnyEventOnDisable.Invoke();
        // HandTool turns the player's interaction off when shown but does not turn it back on, so
        // the bomb does.
        InteractionHandler::EnablePlayerInteraction();
        HandTool::OnDisable();
    }
};
