/*
 * Registers the four scenes of the kit under their names, each with the function that builds it,
 * so they can be loaded by name.
 */
#include "scenes/kit/KitScenes.h"

#include "engine/core/EnumNames.h"
#include "engine/core/SceneManager.h"
#include "kit/Generic.h"

namespace scenes {

void RegisterKitScenes() {
    SceneManager::Register({std::string(NameOf(Scenes::LevelSelection)), BuildLevelSelection});
    SceneManager::Register({kLevelScene, BuildKitLevel});
    SceneManager::Register({kSurvivalScene, BuildKitSurvival});
    SceneManager::Register({kSandboxScene, BuildKitSandbox});
}

}  // namespace scenes
