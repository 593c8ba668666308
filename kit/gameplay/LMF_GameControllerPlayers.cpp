/*
 * Places the players and decides which one is in control. InitializePlayers turns every set of
 * controls off, then SpawnPlayers moves the chosen player to its spawn point and hands over to
 * SwitchPlayer, which also serves later changes of player. Player numbers such as currentPlayer
 * count from 1, while the PlayerIndex in level and sandbox records counts from 0, so a number has
 * one taken off before it is used on Players.
 */
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/GameManager.h"
#include "kit/Show.h"
#include "kit/gameplay/LMF_GameController.h"

namespace {

void ShowControls(const PlayerAttributesGameplay& player, bool shown) {
    if (!player.PlayerControls) return;
    player.PlayerControls->alpha = shown ? 1 : 0;
    // Alpha changes the look alone. Without these two flags, invisible controls would still take
    // input.
    player.PlayerControls->interactable = player.PlayerControls->blocksRaycasts = shown;
}

}  // namespace

void LMF_GameController::InitializePlayers() {
    if (Players.empty()) return Log::Error("No Players have been assigned in the inspector !");
    for (const PlayerAttributesGameplay& player : Players) {
        if (DeactivateOnStart) Hide(player.PlayerObject);
        ShowControls(player, false);
    }
}

void LMF_GameController::SpawnPlayers() {
    if (Players.empty()) return;
    if (!HasPlayerAt(currentPlayer - 1)) {
        return Log::Error("Player->{} has not been assigned in the inspector !", currentPlayer);
    }
    // Every mode asks the current level whether there is a primary player. Without such a level, only the steps that
    // have no need of it are taken.
    const LevelData* current = CurrentLevelData();
    const GameMode mode = GameManager::Instance().CurrentGameMode;
    const LevelData* level = mode == GameMode::SurvivalMode ? &SurvivalLevel : current;
    // The test looks at the level's primary player, but the one moved is currentPlayer, who may
    // have been picked on the player selection scene. Inside this branch level is not null: it is
    // the survival level or current itself.
    if (current && HasPlayerAt(current->PrimaryPlayer.PlayerIndex)) {
        SetObjectPosition(Players[currentPlayer - 1].PlayerObject, level->PrimaryPlayer.SpawnPoint);
        SwitchPlayer(currentPlayer, true);
    } else if (current) {
        Log::Error("Player at Index->{} has not been assigned in the inspector !", current->PrimaryPlayer.PlayerIndex);
    }

    if (mode != GameMode::SandboxMode) {
        if (level) SpawnSecondaryPlayers(*level);
        return;
    }
    const auto& [index, place] = SandboxLevel.PrimaryPlayer;
    if (!HasPlayerAt(index)) return Log::Error("Player at Index-> {} does not exist in Players array !", index);
    // This comes after the level's placement, so in the sandbox mode it wins when both concern the
    // same player.
    SetObjectPosition(Players[index].PlayerObject, place);
}

void LMF_GameController::SpawnSecondaryPlayers(const LevelData& level) {
    if (!level.IsSecondaryPlayersEnabled()) return;
    if (level.SecondaryPlayers.empty()) {
        Log::Warning("You have not specified any secondary players for Level->{}", currentLevel);
    }
    for (const auto& [index, place] : level.SecondaryPlayers) {
        if (index == level.PrimaryPlayer.PlayerIndex) {
            Log::Error("Secondary player at Index->{} already specified as primary !", index);
        } else if (!HasPlayerAt(index)) {
            Log::Error("Player at Index->{} has not been assigned in the inspector !", index);
        } else {
            // Secondary players are moved but not shown here, so those hidden by DeactivateOnStart
            // stay hidden.
            SetObjectPosition(Players[index].PlayerObject, place);
        }
    }
}

void LMF_GameController::SwitchPlayer(int PlayerIndex, bool DisableCurrentPlayer) {
    if (!HasPlayerAt(PlayerIndex - 1)) return Log::Error("Player at index-> {} does not exist !", PlayerIndex);
    // This has to precede ActivatePlayer, which replaces MainPlayer: the player hidden is the one
    // MainPlayer refers to, whatever number is passed. Switching to the player already in play
    // hides it and then shows it again.
    DeactivatePlayer(currentPlayer, DisableCurrentPlayer);
    currentPlayer = PlayerIndex;
    SwitchControls();
    ActivatePlayer(PlayerIndex);
}

void LMF_GameController::ActivatePlayer(int PlayerIndex) {
    MainPlayer = Players[PlayerIndex - 1].PlayerObject;
    Show(MainPlayer);
}

void LMF_GameController::DeactivatePlayer(int /*PlayerIndex*/, bool isActive) {
    if (isActive) Hide(MainPlayer);
}

void LMF_GameController::SwitchControls() {
    const PlayerAttributesGameplay& current = Players[currentPlayer - 1];
    // All go off before one goes on, so a set of controls shared by two players still ends up on.
    for (const PlayerAttributesGameplay& player : Players) ShowControls(player, false);
    Show(current.PlayerObject);
    ShowControls(current, true);
}
