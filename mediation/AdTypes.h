#pragma once

#include <functional>
#include <string>

#include "shared/Project.h"

namespace TamselGames::Vantorra {

using Shared::Networks;
using Shared::PlacementNames;

enum class AdType {
    Banner,
    Interstitial,
    RewardedVideo,
    AppOpen,
    MediumRectangle,
    NativeOverlay,
    RewardedInterstitial,
    // The cross-promotion video: reported on the hub, and never asked of a network.
    Spotlight,
};

// Of one format inside one network.
enum class AdState { NotLoaded, Loading, Loaded, Failed, Showing, Shown, Hidden, Destroyed, Unsupported };

enum class AdEventType {
    AdLoaded,
    AdFailedToLoad,
    AdShown,
    AdFailedToShow,
    AdClicked,
    AdClosed,
    AdRewarded,
    AdPaid,
    AdHidden,
    AdDestroyed,
};

enum class BannerPositions { TOP = 1, BOTTOM };
enum class MRECPositions { TOP = 1, BOTTOM, TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT, CENTER };
enum class BannerSizes { LARGE = 1, RECTANGLE, BANNER, SMART };

// Wherever one of these is taken it may be empty, and nothing is then reported.
using CompletionCallback = std::function<void(bool success, const std::string& message)>;
using AdLoadCallback = CompletionCallback;
using AdInteractionCallback = std::function<void(AdEventType eventType, const std::string& message)>;

constexpr bool IsBannerOrRectangle(AdType type) { return type == AdType::Banner || type == AdType::MediumRectangle; }

// A view stays on the screen until it is hidden, and is not used up by being shown.
constexpr bool IsView(AdType type) { return IsBannerOrRectangle(type) || type == AdType::NativeOverlay; }

// On a phone these send the app to the background, and its return must not bring an app-open ad.
constexpr bool Interrupts(AdType type) {
    return type == AdType::Interstitial || type == AdType::RewardedVideo || type == AdType::RewardedInterstitial;
}

}  // namespace TamselGames::Vantorra
