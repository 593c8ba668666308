/*
 * Keeps the reward object across scenes and, after each load of the main menu or the game scene,
 * opens the panel if a reward is ready.
 */
#include "kit/rewards/DailyRewardSystem.h"

#include "engine/core/EnumNames.h"
#include "engine/core/SceneManager.h"
#include "kit/Generic.h"

void DailyRewardSystem::OnCreate() {
    SceneManager::SceneLoaded().Subscribe(*this, &DailyRewardSystem::OnSceneLoaded);
    Owner().KeepAcrossScenes();
}

void DailyRewardSystem::OnSceneLoaded(const std::string& name) {
    if (name == NameOf(Scenes::MainMenu) || name == NameOf(Scenes::GamePlay)) ShowRewardPanel(true, true, false);
}
