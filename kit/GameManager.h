#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "kit/Generic.h"

class LMF_GameController;

// The state of one run that all scenes share.
class GameManager {
public:
    using onGameInitialized = Event<>;

    // The first use starts the run up: it shares the kit's settings and makes the fade service and the mediation.
    static GameManager& Instance() { return PerRun<GameManager>(); }

    // True when a uniform draw from 0 to 1 is below the probability.
    static bool CheckProbability(float probability);
    static bool IsSFXControllerAvailable();

    // Loads the save record, once per run, and raises OnGameInitialized, every time.
    void InitializeGame();
    // Looks for the controller on the object tagged "GameController".
    void InitializeGC();

    // These drive the kit's own modes. Without a controller, only the count and the state change.
    void ObjectiveComplete();
    void GameLoose(int reasonIndex);
    void TaskComplete();
    void DayComplete();
    // The index is from 1. With `active`, the player who was in play is switched off.
    void SwitchPlayer(int index, bool active);
    // These two leave the time scale alone.
    void PauseTimer() { CurrentGameState = GameState::GamePaused; }
    void ResumeTimer() { CurrentGameState = GameState::GameResumed; }

    onGameInitialized OnGameInitialized;
    int CurrentLevel = 1;  // From 1, like CurrentPlayer.
    int SandboxLevel = 0;
    int CurrentPlayer = 1;
    int Objectives = 1;  // Left in the running level.
    // The scene that led to this one. It is still GamePlay when the run began there.
    Scenes SessionStartScene = Scenes::GamePlay;
    // What the loading screen loads.
    Scenes NextSceneToLoad = Scenes::SplashScreen;
    GameMode CurrentGameMode = GameMode::LevelMode;
    GameState CurrentGameState = GameState::None;

private:
    friend GameManager& PerRun<GameManager>();
    GameManager();

    Ref<LMF_GameController> GC;
};
