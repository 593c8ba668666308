#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "kit/Generic.h"

class LMF_GameController;

// The state of the running gameplay, as GameState names it. Whether the game is paused is not kept apart from the time
// holds, which every pause and panel that stops the game takes and gives back on its own: while any of them stands, the
// state reads GamePaused, whatever was written last, so a panel hidden over the pause leaves the game paused; once the
// last is given back, it reads as last written. Writing GamePaused with no hold pauses the level mode's timer alone.
class RunState {
public:
    RunState& operator=(GameState state) {
        written = state;
        return *this;
    }
    // A won or lost game reads as its outcome, held or not.
    operator GameState() const;
    // Whether the game's clocks must stand still: a hold stands or GamePaused was written, whatever the outcome.
    bool IsPaused() const;

private:
    GameState written = GameState::None;
};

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
    // These two leave the time scale alone. A resume leaves the game paused while anything else holds it.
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
    RunState CurrentGameState;

private:
    friend GameManager& PerRun<GameManager>();
    GameManager();

    Ref<LMF_GameController> GC;
};
