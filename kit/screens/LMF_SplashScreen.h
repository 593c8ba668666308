#pragma once

#include "kit/screens/SceneController.h"

class Image;

// The first scene: shows the brand's logo, loads the save, and moves on after a wait.
class LMF_SplashScreen : public SceneController {
public:
    LMF_SplashScreen() : SceneController(Scenes::SplashScreen) {}

    Scenes NextScene = Scenes::MainMenu;
    float WaitTime = 3;  // Real seconds.
    Ref<Image> BrandLogo;

private:
    void OnFirstFrame() override;
    void InitializeController() override;

    void OverrideSceneLoad();
    Routine StartGame(float seconds);
    void LoadNextScene();
};
