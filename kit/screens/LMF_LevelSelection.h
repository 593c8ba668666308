#pragma once

#include <string>
#include <vector>

#include "kit/screens/SceneController.h"

class Button;
class Label;
class RectTransform;

// The level mode's grid of numbered buttons, which the player's progress unlocks. The choice goes to
// GameManager::CurrentLevel.
class LMF_LevelSelection : public SceneController {
public:
    LMF_LevelSelection() : SceneController(Scenes::LevelSelection) { EnableLoadingScreen = true; }

    Scenes PreviousScene = Scenes::MainMenu, NextScene = Scenes::PlayerSelection;
    // How far the highlight stands out from the chosen button.
    float HighlightOffset = 0;
    // Writes each level's number on its button.
    bool EnableDynamicLabels = true;
    bool EnableLevelInfo = false;
    std::vector<std::string> LevelInfo;
    // Every button under it is a level, and is wired here.
    Ref<Object> LevelsPanel;
    // It must stretch with its parent.
    Ref<RectTransform> HighlightState;
    Ref<Object> InfoPanel;
    Ref<Label> InfoText;
    // The screen's two panels.
    Ref<Object> ModeSelec, ChapterSelec;

    void SelectLevel(int Level);  // From 1.
    void OnChapterSelection();
    void BackFromChapSelec();
    void CallingAd();
    // Only the first of these in a scene's life does anything.
    void NextButton() { Leave(NextScene); }
    void BackButton() { Leave(PreviousScene); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void InitializeController() override;

    void InitializeLevels();
    void CollectButtons(const Object& parent);
    void SwitchLevelState(int Level);
    void SetSelectedLevel(int index);
    void Leave(Scenes target);

    std::vector<Ref<Button>> LevelButtons;
};
