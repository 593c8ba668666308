/*
 * Gives the scene controllers their one-time setup, their guard against leaving twice, and their
 * route to the next scene.
 */
#include "kit/screens/SceneController.h"

#include "engine/core/EnumNames.h"
#include "kit/GameManager.h"
#include "kit/screens/FadeSystem.h"
#include "kit/screens/LMF_SFXController.h"

void SceneController::ButtonPressed() { LMF_SFXController::Play(SoundType::ButtonPressed); }

void SceneController::InitializeWithGame() {
    // Subscribing comes first, because InitializeGame raises the event before it returns.
    GameManager::Instance().OnGameInitialized.Subscribe(*this, &SceneController::OnGameInitialized);
    GameManager::Instance().InitializeGame();
}

void SceneController::OnGameInitialized() {
    // A later raise of the event then cannot run this scene's setup again.
    GameManager::Instance().OnGameInitialized.Unsubscribe(*this, &SceneController::OnGameInitialized);
    InitializeController();
}

bool SceneController::BeginLeaving() {
    if (std::exchange(StartLoadNextScene, true)) return false;
    ButtonPressed();
    return true;
}

void SceneController::LeaveFor(Scenes target) {
    if (target == Scenes::GamePlay && GamePlayScene) return FadeSystem::Instance()->LoadScene(*GamePlayScene);
    // Stored before the fade begins, since the loading screen reads it to know what to load.
    if (EnableLoadingScreen) GameManager::Instance().NextSceneToLoad = target;
    FadeSystem::Instance()->LoadScene(NameOf(EnableLoadingScreen ? Scenes::LoadingScreen : target));
}
