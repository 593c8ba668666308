#pragma once

#include "engine/core/Time.h"
#include "kit/gameplay/SandboxData.h"
#include "kit/screens/SceneController.h"

class CanvasGroup;
class Image;
class Label;

// The gameplay scene's panels and texts. The shell shows and hides the panels; the kit's own modes fill the labels.
struct GamePlayUI {
    Ref<Object> PauseScreen, LevelBrief, LevelComplete, LevelFailed, GameComplete, RewardsPanel;
    std::vector<Ref<Label>> RewardsText;  // One for each of a level's rewards.
    Ref<Object> ReasonPanel;
    Ref<Image> ReasonIcon;
    Ref<Label> ReasonText;
    Ref<Object> GameTimer;
    Ref<Label> TimerText, BriefingText, ObjectiveText;
};

struct PlayerAttributesGameplay {
    std::string GetPlayerName() const { return PlayerObject ? PlayerObject->name : "No Player Assigned !"; }

    Ref<Object> PlayerObject;
    Ref<CanvasGroup> PlayerControls;
};

// The shell of a gameplay scene (pause, settings, the result panels and every way out), and the kit's own three modes.
// Its object is tagged "GameController". No mode starts by itself: a scene that plays one calls its set-up operations.
// Levels and players are numbered from 1.
class LMF_GameController : public SceneController {
public:
    LMF_GameController() : SceneController(Scenes::GamePlay) {}

    Scenes PreviousScene = Scenes::MainMenu, NextScene = Scenes::GamePlay;
    int currentLevel = 0;
    GamePlayUI Interface;
    int PlayableLevels = 10;

    // What is played when this scene is the run's first. Afterwards, the level and the player that were chosen.
    int StartLevel = 1, StartPlayer = 1;
    bool DebugStartPlayer = false;
    int LevelTime = 0;  // Seconds left.
    int TotalObjectives = 0, CompletedObjectives = 0, RemainingObjectives = 0;
    bool EnableBriefing = false;
    std::vector<LevelData> Levels;
    bool EnableReason = false;
    std::vector<GameOverReason> Reasons;  // The first is the timer's.
    // Game seconds from the end to the result panel.
    float GameWinDelay = 0, GameLooseDelay = 0;
    float TimePerct = 0;  // Of the time left, when the rewards were worked out.
    // For the scene's own use.
    GameMode ModeType = GameMode::LevelMode;
    int RateCounter = 0;

    int currentPlayer = 0;
    bool DeactivateOnStart = false;
    std::vector<PlayerAttributesGameplay> Players;
    Ref<Object> MainPlayer;  // The one activated last.

    bool EnableSurvivalBriefing = false;
    LevelData SurvivalLevel;

    int currentSandboxLevel = 0;  // The active task, from 1.
    bool EnableSandboxBriefing = false;
    SandboxData SandboxLevel;

    // Leaves time, the state and the music as they are.
    void ShowLevelFailed();

    // Restart, back and next. Only the first of these in a scene's life does anything.
    void LoadCurrentLevel();
    void LoadPreviousLevel();
    // For the kit's own modes only.
    void LoadNextLevel();

    void PauseGame();
    void ResumeGame();
    void HideLevelBrief();
    void OpenSettings();
    void ButtonPressedSFX() { ButtonPressed(); }

    // The level mode. The players must be spawned after the first of these and before the third.
    void InitializeLevel();
    void SetupCurrentLevel();
    void ActivateCurrentLevel();
    // Moves on to the next objective, or ends the level, by GameManager's count and state.
    void CheckLevelStatus(int ReasonIndex);
    void IncreaseTime() { LevelTime += 30; }
    // A level, a survival game or a day has been decided, which happens once in a scene's life.
    bool HasEnded() const { return hasEnded; }

    // The survival mode, in which running the timer out completes an objective.
    void ActivateSurvivalMode();
    // True in every mode but the level mode, and that is meant.
    static bool IsSurvivalMode();

    // The sandbox mode.
    void ActivateSandboxMode();
    void TaskComplete();
    void DayComplete();

    // The players, in all three.
    void InitializePlayers();
    void SpawnPlayers();
    void SwitchPlayer(int PlayerIndex, bool DisableCurrentPlayer);

private:
    void OnCreate() override { InitializeWithGame(); }
    void OnFirstFrame() override;
    void InitializeController() override;

    void CloseSettings();
    bool BeginExit();

    // LMF_GameControllerLevel.cpp. The current level is null, with an error in the log, when there is no such level.
    LevelData* CurrentLevelData();
    void BeginObjectives(const LevelData& level);
    void ActivateObjective(const LevelData& level);
    void ObjectiveInstruction(const LevelData& level, const ObjectivesInfo& objective);
    void ShowBrief(std::string_view brief);
    void GameTimer();
    void ShowTime();
    static void SetObjectPosition(Ref<Object> object, Ref<Object> place);

    // LMF_GameControllerEnding.cpp
    void End(bool lost);
    Routine LevelStatusVerified(bool lost);
    void SetGameOverReason(int index);
    void GiveRewards(const LevelData& level);
    int CalculateRewardAmount(const LevelData& level, int index);
    static void SaveRewards(CurrencyTypes currency, int amount);
    void UpdateLevel();

    // LMF_GameControllerSurvival.cpp
    void CheckSurvivalStatus();

    // LMF_GameControllerSandbox.cpp
    void ActivateSandboxTask();
    void SandboxTimer();

    // LMF_GameControllerPlayers.cpp
    bool HasPlayerAt(int index) const { return index >= 0 && index < std::ssize(Players); }
    void SpawnSecondaryPlayers(const LevelData& level);
    void ActivatePlayer(int PlayerIndex);
    void DeactivatePlayer(int PlayerIndex, bool isActive);
    void SwitchControls();

    Job timer;
    // The controller's own claims on the time scale, each given back by its own way out of it.
    TimeHold pauseHold, briefHold, resultHold;
    bool settingsOverPause = false;
    bool hasEnded = false;
    int minutes = 0, seconds = 0;
    std::string currentTime;
    int ObjectiveMarkerCount = 0;  // Activated so far.
    int Rewardamount = 0;
    int reward = 0;  // It stands when no condition of the next reward holds, and that is meant.
};
