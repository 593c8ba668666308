/*
 * Prepares the frame rate, sound, settings and save, then leaves for the next scene after a wait.
 * The wait starts in InitializeController, and the initializer's completion event can replace it
 * with a fixed shorter or longer one.
 */
#include "kit/screens/LMF_SplashScreen.h"

#include <cmath>

#include "engine/host/Host.h"
#include "engine/ui/Image.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/LMF_Initializer.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_GameSettings.h"
#include "kit/screens/LMF_SFXController.h"

namespace {

constexpr float kSecondsAfterAppOpenAd = 1.5f;

}  // namespace

void LMF_SplashScreen::OnFirstFrame() {
    if (BrandLogo) BrandLogo->sprite = LMFSettings::GetBrandLogo();
    Host& host = Host::Current();
    // An infinite or NaN rate has no valid conversion to int, so the target is then left alone.
    if (std::isfinite(host.RefreshRate())) host.SetTargetFrameRate(static_cast<int>(host.RefreshRate()));

    InitializeWithGame();
    LMF_SFXController::Play(SoundType::GameSplash);
    // Subscribed after InitializeWithGame, which has already started the normal wait that
    // OverrideSceneLoad cancels.
    if (const Ref<LMF_Initializer> initializer = LMF_Initializer::Instance()) {
        initializer->OnInitComplete.Subscribe(*this, &LMF_SplashScreen::OverrideSceneLoad);
    }
}

void LMF_SplashScreen::InitializeController() {
    // Defaults go first, so that the stored settings can replace them.
    LMF_SFXController::IfAvailable(&LMF_SFXController::LoadDefaultVolumes);
    if (const Ref<LMF_GameSettings> settings = LMF_GameSettings::Instance()) settings->LoadStoredValues();
    StartRoutine(StartGame(WaitTime));
    SaveData::Instance().EnsurePlayers(LMFSettings::GetTotalPlayers());
    LMF_SaveSystem::SaveProgress();
}

// This can make the wait longer as well as shorter.
void LMF_SplashScreen::OverrideSceneLoad() {
    // Both waits would otherwise run out and load the scene twice. With a WaitTime of 3, an event
    // at 1 second leaves at 2.5, and one at 2 seconds at 3.5.
    StopAllRoutines();
    StartRoutine(StartGame(kSecondsAfterAppOpenAd));
}

Routine LMF_SplashScreen::StartGame(float seconds) {
    co_await RealSeconds(seconds);
    LoadNextScene();
}

void LMF_SplashScreen::LoadNextScene() {
    GameManager::Instance().SessionStartScene = CurrentScene;
    LeaveFor(NextScene);
}
