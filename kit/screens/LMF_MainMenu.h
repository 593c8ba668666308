#pragma once

#include "kit/screens/SceneController.h"

// A scene may leave any of these out.
struct MainMenu_UI {
    Ref<Object> LevelsButton, SurvivalButton, SandboxButton;
    Ref<Object> ExitScreen;
    Ref<Object> RateUs, Share, MoreGames, Reset;
    Ref<Object> Facebook, Youtube, Instagram;
};

// The main menu's buttons.
class LMF_MainMenu : public SceneController {
public:
    LMF_MainMenu() : SceneController(Scenes::MainMenu) {}

    // Which play buttons are shown, and where each leads.
    bool EnableLevelsMode = false, EnableSurvivalMode = false, EnableSandboxMode = false;
    Scenes LevelsModeScene = Scenes::GamePlay, SurvivalModeScene = Scenes::GamePlay,
           SandboxModeScene = Scenes::GamePlay;
    MainMenu_UI MainMenuUI;
    // For a mode that has no scene of its own.
    Scenes NextScene = Scenes::MainMenu;

    // Only the first press of any of the three counts.
    void PlayLevelsMode() { Play(GameMode::LevelMode); }
    void PlaySurvivalMode() { Play(GameMode::SurvivalMode); }
    void PlaySandboxMode();
    void LoadNextScene();

    void OpenSettingsScreen();
    void OpenExitScreen();
    void CloseExitScreen();
    void ExitGame();
    void OpenGameStore();
    void PrivacyDialogue();
    void OpenMoreGames();
    void RateGame();
    void ShareGame();
    void ResetGame();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void InitializeController() override;

    bool Play(GameMode mode);
};
