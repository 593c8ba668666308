#include "game/ads/AdIntervalManager.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "kit/GameManager.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"
#include "mediation/services/VT_RemoteConfig.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace {

constexpr float kNoticeSeconds = 3;
// The hub hears nothing of a request that is refused or finds no ad loaded. One that is served shows well within this.
constexpr double kPatienceSeconds = 5;

float Interval() { return VT_RemoteConfig::InForce().GameplayAdInterval; }

}  // namespace

void AdIntervalManager::OnFirstFrame() { tempTimeInterval = Interval(); }

void AdIntervalManager::OnFrame() {
    // Paused whatever holds the game, not only by the panels that say so: the end of the onboarding and the cover under
    // an app-open ad stop the count as well.
    if (isAdShowing || isTesting || GameManager::Instance().CurrentGameState.IsPaused()) return;
    tempTimeInterval = std::max(tempTimeInterval - Time::Delta(), 0.f);
    adTimerText->SetText(fmt::format("{:.0f}", std::ceil(tempTimeInterval)));
    const bool isNear = tempTimeInterval <= kNoticeSeconds;
    // A notice promises an ad, so it is given only when one is there to show: not while ads are off, nor with none
    // loaded, nor in a shift started on its own, without the mediation.
    if (isNear && !hasAdToShow) {
        const Ref<Vantorra> ads = Vantorra::Existing();
        hasAdToShow = ads && ads->IsAdReady(AdType::Interstitial, PlacementNames::GameplayInterval);
    }
    const bool isDue = tempTimeInterval == 0;
    adPopup->SetActive(!isDue && isNear && *hasAdToShow && Host::Current().IsOnline());
    if (!isDue) return;
    if (*hasAdToShow) {
        RequestAd();
    } else {
        OnNoAd();
    }
}

void AdIntervalManager::RequestAd() {
    isAdShowing = true;
    Log::Info("Showing ad now.");
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::GameplayInterval);
    VantorraEvents::OnInterstitialAdShownEvent.Subscribe(*this, &AdIntervalManager::OnAdShown);
    VantorraEvents::OnInterstitialAdCloseEvent.Subscribe(*this, &AdIntervalManager::OnAdClosed);
    VantorraEvents::OnInterstitialAdLoadFailed.Subscribe(*this, &AdIntervalManager::OnAdFailed);
    giveUp = CallAfter(RealSeconds(kPatienceSeconds), [this] { OnNoAd(); });
}

void AdIntervalManager::OnAdClosed() {
    Log::Info("Ad closed, resuming timer......");
    Resume();
    Log::Info("Showing remote ad panel.");
}

void AdIntervalManager::OnAdFailed() {
    Log::Info("Ad closed, resuming timer......");
    Resume();
    Log::Info("Reset Ad");
}

void AdIntervalManager::OnNoAd() {
    Log::Info("No ad to show, resuming timer......");
    Resume();
}

void AdIntervalManager::Resume() {
    isAdShowing = false;
    hasAdToShow.reset();
    giveUp.Kill();
    VantorraEvents::OnInterstitialAdShownEvent.Unsubscribe(*this, &AdIntervalManager::OnAdShown);
    VantorraEvents::OnInterstitialAdCloseEvent.Unsubscribe(*this, &AdIntervalManager::OnAdClosed);
    VantorraEvents::OnInterstitialAdLoadFailed.Unsubscribe(*this, &AdIntervalManager::OnAdFailed);
    tempTimeInterval = Interval();
}
