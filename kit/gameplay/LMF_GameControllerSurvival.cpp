/*
 * Plays the survival level with the level mode's counts and timer. ActivateSurvivalMode sets it
 * up, and CheckLevelStatus hands over to CheckSurvivalStatus, which ends the game once the manager
 * has no objectives left.
 */
#include "engine/ui/Label.h"
#include "kit/GameManager.h"
#include "kit/Show.h"
#include "kit/gameplay/LMF_GameController.h"

bool LMF_GameController::IsSurvivalMode() { return GameManager::Instance().CurrentGameMode != GameMode::LevelMode; }

void LMF_GameController::ActivateSurvivalMode() {
    EnableReason = false;
    // The label's parent is hidden, so whatever else stands under it disappears too.
    if (Interface.ObjectiveText) Hide(Interface.ObjectiveText->Owner().Parent());
    BeginObjectives(SurvivalLevel);

    for (const LevelData& level : Levels) {
        if (level.LevelObject) level.LevelObject->Destroy();
    }
    Show(SurvivalLevel.LevelObject);
    for (const auto& [item, place] : SurvivalLevel.Items) SetObjectPosition(item, place);
    if (EnableSurvivalBriefing) ShowBrief(SurvivalLevel.LevelBrief);
}

// The game ends with its last objective. A loss only stops the timer.
void LMF_GameController::CheckSurvivalStatus() {
    const GameManager& game = GameManager::Instance();
    if (game.CurrentGameState == GameState::GameLoose) return;
    RemainingObjectives = game.Objectives;
    // Worked back from the manager's count: 5 in total with 2 remaining means 3 completed.
    CompletedObjectives = TotalObjectives - RemainingObjectives;
    if (RemainingObjectives > 0) return;
    if (SurvivalLevel.IsRewardsEnabled()) GiveRewards(SurvivalLevel);
    End(false);
}
