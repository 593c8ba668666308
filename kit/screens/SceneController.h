#pragma once

#include "engine/core/Object.h"
#include "kit/Generic.h"

// What the controllers of the kit's scenes share: they set their scene up once the save is loaded, and leave it once.
class SceneController : public Component {
public:
    // Scene changes go by way of the loading screen.
    bool EnableLoadingScreen = false;

    void ButtonPressed();

protected:
    explicit SceneController(Scenes scene) : CurrentScene(scene) {}

    // Has InitializeController run, before this returns, through GameManager::OnGameInitialized.
    void InitializeWithGame();
    virtual void InitializeController() = 0;

    // True, with the button sound, for the first request to leave the scene, and false for every later one.
    bool BeginLeaving();
    void LeaveFor(Scenes target);

    const Scenes CurrentScene;

private:
    void OnGameInitialized();

    bool StartLoadNextScene = false;
};
