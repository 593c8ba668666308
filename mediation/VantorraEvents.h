#pragma once

#include <string>
#include <utility>

#include "engine/core/SharedEvent.h"
#include "mediation/AdTypes.h"

// The hub: the one place where the rest of the app learns what happened to an ad.
//
//     VantorraEvents::OnAppOpenClosed.Subscribe(*this, &Splash::Hurry);
namespace TamselGames::Vantorra::VantorraEvents {

// Names one event of the hub, and takes whatever that event's Subscribe and Unsubscribe take. Any thread may subscribe
// and unsubscribe at any time; the game's thread raises them. Every run starts with no subscribers.
template <class... Args>
struct HubEvent {
    // The outcome that raises it. Events that differ in their arguments are apart whatever these hold.
    AdType adType{};
    AdEventType eventType{};

    template <class... Subscriber>
    auto Subscribe(Subscriber&&... subscriber) const {
        return Slot().Subscribe(std::forward<Subscriber>(subscriber)...);
    }
    template <class... Subscriber>
    void Unsubscribe(Subscriber&&... subscriber) const {
        Slot().Unsubscribe(std::forward<Subscriber>(subscriber)...);
    }
    int SubscriberCount() const { return Slot().SubscriberCount(); }

    SharedEvent<Args...>& Slot() const;
};

// Its handlers get the network's message, which may be empty.
using Outcome = HubEvent<const std::string&>;

inline constexpr HubEvent<bool, const std::string&> OnPluginInitializeEvent;
inline constexpr HubEvent<bool, Networks, const std::string&> OnNetworkInitializeEvent;
// Follows every outcome, also those that have no event of their own.
inline constexpr HubEvent<AdType, AdEventType, const std::string&> OnAdEvent;

// clang-format off
inline constexpr Outcome
    OnAppOpenLoadSuccess                {AdType::AppOpen,              AdEventType::AdLoaded},
    OnAppOpenLoadFailed                 {AdType::AppOpen,              AdEventType::AdFailedToLoad},
    OnAppOpenShowFailed                 {AdType::AppOpen,              AdEventType::AdFailedToShow},
    OnAppOpenShown                      {AdType::AppOpen,              AdEventType::AdShown},
    OnAppOpenClosed                     {AdType::AppOpen,              AdEventType::AdClosed},

    OnBannerAdLoadSuccess               {AdType::Banner,               AdEventType::AdLoaded},
    OnBannerAdLoadFailed                {AdType::Banner,               AdEventType::AdFailedToLoad},
    OnBannerAdShown                     {AdType::Banner,               AdEventType::AdShown},
    OnBannerAdHidden                    {AdType::Banner,               AdEventType::AdHidden},        // And AdClosed.
    OnBannerAdDestroyed                 {AdType::Banner,               AdEventType::AdFailedToShow},  // Not AdDestroyed.

    OnMrecAdLoadSuccess                 {AdType::MediumRectangle,      AdEventType::AdLoaded},
    OnMrecAdLoadFailed                  {AdType::MediumRectangle,      AdEventType::AdFailedToLoad},
    OnMrecAdShownEvent                  {AdType::MediumRectangle,      AdEventType::AdShown},
    OnMrecAdHiddenEvent                 {AdType::MediumRectangle,      AdEventType::AdHidden},        // And AdClosed.
    OnMrecAdDestroyedEvent              {AdType::MediumRectangle,      AdEventType::AdDestroyed},     // And AdFailedToShow.

    OnNativeOverlayAdLoadSuccess        {AdType::NativeOverlay,        AdEventType::AdLoaded},
    OnNativeOverlayAdLoadFailed         {AdType::NativeOverlay,        AdEventType::AdFailedToLoad},
    OnNativeOverlayAdShown              {AdType::NativeOverlay,        AdEventType::AdShown},
    OnNativeOverlayAdHidden             {AdType::NativeOverlay,        AdEventType::AdClosed},        // Not AdHidden.
    OnNativeOverlayAdDestroyed          {AdType::NativeOverlay,        AdEventType::AdFailedToShow},  // Not AdDestroyed.

    OnInterstitialAdLoadSuccess         {AdType::Interstitial,         AdEventType::AdLoaded},
    OnInterstitialAdLoadFailed          {AdType::Interstitial,         AdEventType::AdFailedToLoad},
    OnInterstitialAdShownEvent          {AdType::Interstitial,         AdEventType::AdShown},
    OnInterstitialAdCloseEvent          {AdType::Interstitial,         AdEventType::AdClosed},

    OnRewardedVideoAdLoadSuccess        {AdType::RewardedVideo,        AdEventType::AdLoaded},
    OnRewardedVideoAdLoadFailed         {AdType::RewardedVideo,        AdEventType::AdFailedToLoad},
    OnRewardedVideoAdCompleted          {AdType::RewardedVideo,        AdEventType::AdRewarded},
    OnRewardedVideoAdShownEvent         {AdType::RewardedVideo,        AdEventType::AdShown},

    OnRewardedInterstitialAdLoadSuccess {AdType::RewardedInterstitial, AdEventType::AdLoaded},
    OnRewardedInterstitialAdLoadFailed  {AdType::RewardedInterstitial, AdEventType::AdFailedToLoad},
    OnRewardedInterstitialAdCompleted   {AdType::RewardedInterstitial, AdEventType::AdRewarded},
    OnRewardedInterstitialAdShownEvent  {AdType::RewardedInterstitial, AdEventType::AdShown},

    OnSpotlightLoadSuccess              {AdType::Spotlight,            AdEventType::AdLoaded},
    OnSpotlightLoadFailed               {AdType::Spotlight,            AdEventType::AdFailedToLoad},
    OnSpotlightShown                    {AdType::Spotlight,            AdEventType::AdShown},
    OnSpotlightClicked                  {AdType::Spotlight,            AdEventType::AdClicked},
    OnSpotlightHidden                   {AdType::Spotlight,            AdEventType::AdHidden};
// clang-format on

inline constexpr HubEvent<> OnSpotlightClosed{AdType::Spotlight, AdEventType::AdClosed};

// The hub's slots, one for each event that the arguments can name.
template <>
SharedEvent<bool, const std::string&>& HubEvent<bool, const std::string&>::Slot() const;
template <>
SharedEvent<bool, Networks, const std::string&>& HubEvent<bool, Networks, const std::string&>::Slot() const;
template <>
SharedEvent<AdType, AdEventType, const std::string&>& HubEvent<AdType, AdEventType, const std::string&>::Slot() const;
template <>
SharedEvent<const std::string&>& Outcome::Slot() const;
template <>
SharedEvent<>& HubEvent<>::Slot() const;

void RaisePluginInitializeEvent(bool success, const std::string& message);
void RaiseNetworkInitializeEvent(bool success, Networks network, const std::string& message);
// Raises the outcome's own event, logs it, and then raises OnAdEvent.
void RaiseAdEvent(AdType adType, AdEventType eventType, const std::string& message = {});

}  // namespace TamselGames::Vantorra::VantorraEvents
