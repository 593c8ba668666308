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
    if (isAdShowing || isTesting || GameManager::Instance().CurrentGameState == GameState::GamePaused) return;
    tempTimeInterval = std::max(tempTimeInterval - Time::Delta(), 0.f);
    adTimerText->SetText(fmt::format("{:.0f}", std::ceil(tempTimeInterval)));
    const bool isDue = tempTimeInterval == 0;
    adPopup->SetActive(!isDue && tempTimeInterval <= kNoticeSeconds && Host::Current().IsOnline());
    if (isDue) RequestAd();
}

void AdIntervalManager::RequestAd() {
    isAdShowing = true;
    Log::Info("Showing ad now.");
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::GameplayInterval);
    VantorraEvents::OnInterstitialAdShownEvent.Subscribe(*this, &AdIntervalManager::OnAdShown);
    VantorraEvents::OnInterstitialAdCloseEvent.Subscribe(*this, &AdIntervalManager::OnAdClosed);
    VantorraEvents::OnInterstitialAdLoadFailed.Subscribe(*this, &AdIntervalManager::OnAdFailed);
    giveUp = CallAfter(RealSeconds(kPatienceSeconds), [this] { OnAdFailed(); });
}

void AdIntervalManager::Resume(std::string_view closingLine) {
    isAdShowing = false;
    Log::Info("Ad closed, resuming timer......");
    giveUp.Kill();
    VantorraEvents::OnInterstitialAdShownEvent.Unsubscribe(*this, &AdIntervalManager::OnAdShown);
    VantorraEvents::OnInterstitialAdCloseEvent.Unsubscribe(*this, &AdIntervalManager::OnAdClosed);
    VantorraEvents::OnInterstitialAdLoadFailed.Unsubscribe(*this, &AdIntervalManager::OnAdFailed);
    tempTimeInterval = Interval();
    Log::Info("{}", closingLine);
}
