#include "game/ui/PauseOnPanelHandler.h"

#include "engine/core/Time.h"
#include "kit/GameManager.h"

void PauseOnPanelHandler::OnEnable() {
    GameManager::Instance().CurrentGameState = GameState::GamePaused;
    hold.Hold(0.01f);
}

void PauseOnPanelHandler::OnDisable() {
    GameManager::Instance().CurrentGameState = GameState::GameResumed;
    hold.Release();
}
