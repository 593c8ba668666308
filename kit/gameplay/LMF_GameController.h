#pragma once

#include "kit/screens/SceneController.h"

class Image;
class Label;

// The gameplay scene's panels and texts. The shell shows and hides the panels; the kit's own modes fill the labels.
struct GamePlayUI {
    Ref<Object> PauseScreen, LevelBrief, LevelComplete, LevelFailed, GameComplete, RewardsPanel;
    Ref<Label> RewardsText;
    Ref<Object> ReasonPanel;
    Ref<Image> ReasonIcon;
    Ref<Label> ReasonText;
    Ref<Object> GameTimer;
    Ref<Label> TimerText, BriefingText, ObjectiveText;
};

// The shell of the gameplay scene: pause, settings, the result panels and every way out. Its object is tagged
// "GameController".
class LMF_GameController : public SceneController {
public:
    LMF_GameController() : SceneController(Scenes::GamePlay) {}

    Scenes PreviousScene = Scenes::MainMenu, NextScene = Scenes::GamePlay;
    int currentLevel = 0;
    GamePlayUI Interface;
    int PlayableLevels = 10;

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

private:
    void OnCreate() override { InitializeWithGame(); }
    void OnFirstFrame() override;
    void InitializeController() override;

    void CloseSettings();
    bool BeginExit();
};
