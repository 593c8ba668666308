#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "kit/Generic.h"

// What the controllers of the kit's scenes share: they set their scene up once the save is loaded, and leave it once.
class SceneController : public Component {
public:
    // Scene changes go by way of the loading screen.
    bool EnableLoadingScreen = false;
    // The scene that this one means by Scenes::GamePlay, if it is not the one of that name. It is entered directly,
    // because the loading screen knows only the members of Scenes.
    std::optional<std::string> GamePlayScene;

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
