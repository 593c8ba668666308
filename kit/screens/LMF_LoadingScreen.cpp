/*
 * Drives the loading bar from a background load and hands the finished load to the fade system.
 * OnFirstFrame must create Async before OnFrame reads it. OnFrame moves the bar in two stages and
 * starts Activate once, when both the bar and the load are far enough.
 */
#include "kit/screens/LMF_LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "kit/GameManager.h"
#include "kit/Show.h"
#include "kit/screens/FadeSystem.h"
#include "kit/screens/LMF_SFXController.h"
#include "mediation/Vantorra.h"

using namespace TamselGames::Vantorra;

namespace {

// The bar follows the load up to the first mark, then runs on by itself to the second.
constexpr float kFinishingFill = 0.8f, kFullFill = 0.98f;
// Per second, as a share of the gap that is left: at 0.02 seconds a frame, a fill of 0.8 moves a
// tenth of the way to 1, to 0.82.
constexpr float kFinishingRate = 5;
// Where a load stops while its activation is held back.
constexpr float kLoaded = 0.9f;

float Eased(float from, float to, float rate) {
    return std::lerp(from, to, std::clamp(rate * Time::Delta(), 0.f, 1.f));
}

}  // namespace

void LMF_LoadingScreen::OnFirstFrame() {
    LoadingBarFill->fillAmount = 0;
    Show(LoadingBar, LoadingType == LoadingTypes::Bar);
    Show(LoadingIcon, LoadingType == LoadingTypes::Icon);

    Async = SceneManager::LoadInBackground(NameOf(GameManager::Instance().NextSceneToLoad));
    // Holds the loaded scene back until the bar has finished and DelayTime has passed.
    Async->allowActivation = false;
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::LoadingScreen);
    Vantorra::Instance().ShowAd(AdType::MediumRectangle, PlacementNames::MediumRectangle);
}

void LMF_LoadingScreen::OnFrame() {
    if (Async->isDone) return;
    progress = Eased(progress, Async->progress, 1);
    float& fill = LoadingBarFill->fillAmount;
    // The first mark has to stay below kLoaded: progress eases towards 0.9 at most while
    // activation is held, and could not carry the fill past a higher one.
    if (fill < kFinishingFill) {
        fill = std::max(progress, 0.f);
        return;
    }
    fill = Eased(fill, 1, kFinishingRate);
    // The exchange comes last, so the flag is set only when the other two conditions hold, and
    // Activate starts once.
    if (fill >= kFullFill && Async->progress >= kLoaded && !std::exchange(LevelLoadComplete, true)) {
        StartRoutine(Activate());
    }
}

Routine LMF_LoadingScreen::Activate() {
    co_await Seconds(DelayTime);
    if (GameManager::Instance().NextSceneToLoad == Scenes::GamePlay) {
        LMF_SFXController::IfAvailable(&LMF_SFXController::CrossFadeMusicLoop, SoundType::GamePlayMusic);
    }
    Vantorra::Instance().HideAd(AdType::MediumRectangle);
    FadeSystem::Instance()->LoadSceneAsync(Async);
}
