/*
 * Registers four menu scenes with their builders, and the brand's logo as a texture that is found
 * by its path.
 */
#include "scenes/menus/Menus.h"

#include "art/brand/Logos.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "kit/Generic.h"
#include "scenes/menus/HotelView.h"

namespace scenes {

void RegisterMenus() {
    Resources::Register<const Texture>("TamselGames/BrandLogo/tamselgames", art::TamselGamesLogo);
    SceneManager::Register({std::string(NameOf(Scenes::SplashScreen)), BuildSplashScreen});
    // The one scene here with preparations. The list of steps is made now, but the steps
    // themselves are left for the scene manager to run.
    SceneManager::Register({std::string(NameOf(Scenes::MainMenu)), BuildMainMenu, HotelViewPreparations()});
    SceneManager::Register({std::string(NameOf(Scenes::PlayerSelection)), BuildPlayerSelection});
    SceneManager::Register({std::string(NameOf(Scenes::LoadingScreen)), BuildLoadingScreen});
}

}  // namespace scenes
