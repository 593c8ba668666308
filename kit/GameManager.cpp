#include "kit/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "kit/LMFSettings.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/save/SaveData.h"
#include "kit/screens/FadeSystem.h"
#include "kit/screens/LMF_SFXController.h"
#include "mediation/Vantorra.h"

using namespace TamselGames::Vantorra;

RunState::operator GameState() const {
    const bool isDecided = written == GameState::GameWin || written == GameState::GameLoose;
    return !isDecided && Time::IsHeld() ? GameState::GamePaused : written;
}

bool RunState::IsPaused() const { return Time::IsHeld() || written == GameState::GamePaused; }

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

void GameManager::ObjectiveComplete() {
    if (Objectives < 0) return;
    if (Objectives > 0) --Objectives;
    if (GC) GC->CheckLevelStatus(0);
}

void GameManager::GameLoose(int reasonIndex) {
    if (CurrentGameState == GameState::GameLoose) return Log::Warning("Game loose is being called multiple times !");
    CurrentGameState = GameState::GameLoose;
    if (GC) GC->CheckLevelStatus(reasonIndex);
}

void GameManager::TaskComplete() {
    if (GC) GC->TaskComplete();
}

void GameManager::DayComplete() {
    if (CurrentGameState == GameState::GameWin) return Log::Warning("Day Complete is being called multiple times !");
    CurrentGameState = GameState::GameWin;
    if (GC) GC->DayComplete();
}

void GameManager::SwitchPlayer(int index, bool active) {
    if (GC) GC->SwitchPlayer(index, active);
}
