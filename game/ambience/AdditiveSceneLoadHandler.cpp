/*
 * Checks the load once a frame, and tells the listeners before its own object is destroyed.
 */
#include "game/ambience/AdditiveSceneLoadHandler.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

Routine AdditiveSceneLoadHandler::Load() {
    const std::shared_ptr<SceneLoad> load = SceneManager::LoadInBackground(sceneName, SceneMode::Additive);
    while (!load->isDone) co_await NextFrame();
    onSceneLoaded.Invoke();
    Owner().Destroy();
}
