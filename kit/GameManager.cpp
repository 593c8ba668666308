#include "kit/GameManager.h"

#include "engine/core/Random.h"
#include "kit/LMFSettings.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/save/SaveData.h"
#include "kit/screens/FadeSystem.h"
#include "kit/screens/LMF_SFXController.h"
#include "mediation/Vantorra.h"

using namespace TamselGames::Vantorra;

// Nothing that runs here may read Instance, which would make a second one.
GameManager::GameManager() {
    LMFSettings::OverrideSharedData();
    Object::Create("FadeSystem").Add<FadeSystem>();
    if (!FindComponent<Vantorra>()) Object::Create("Vantorra").Add<Vantorra>();
}

bool GameManager::CheckProbability(float probability) { return Random().Value() < probability; }

bool GameManager::IsSFXControllerAvailable() { return static_cast<bool>(LMF_SFXController::Instance()); }

void GameManager::InitializeGame() {
    SaveData::Instance();
    OnGameInitialized.Raise();
}

void GameManager::InitializeGC() {
    const Ref<Object> tagged = FindTagged("GameController");
    GC = tagged ? tagged->Get<LMF_GameController>() : nullptr;
}
