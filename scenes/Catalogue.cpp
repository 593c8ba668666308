/*
 * Gathers the registration of the backend and of the scene modules into one call, and lists by
 * name the scenes that a run can start in. The list is written by hand, so its names have to match
 * those that the modules register.
 */
#include "scenes/Catalogue.h"

#include "platform/backend/BuiltInBackend.h"
#include "scenes/gameplay/GamePlay.h"
#include "scenes/kit/KitScenes.h"
#include "scenes/mediation/AdLoader.h"
#include "scenes/mediation/MediationDemo.h"
#include "scenes/mediation/Spotlight.h"
#include "scenes/menus/Menus.h"
#include "scenes/place/Street.h"
#include "scenes/shell/Faders.h"

namespace scenes {

void RegisterAll() {
    platform::BuiltInBackend::Install();
    RegisterSpotlightTemplates();
    RegisterFaders();
    RegisterStreet();
    RegisterMenus();
    RegisterGamePlay();
    RegisterKitScenes();
    RegisterAdLoaderTemplates();
    RegisterMediationDemo();
}

std::vector<std::string> StartableScenes() {
    return {"SplashScreen", "MainMenu",    "PlayerSelection", "GamePlay",     "LevelSelection",
            "KitLevel",     "KitSurvival", "KitSandbox",      "MediationDemo"};
}

}  // namespace scenes
