#include "mediation/VantorraEvents.h"

#include <algorithm>

#include "mediation/Spelling.h"
#include "shared/SharedUtils.h"

namespace TamselGames::Vantorra::VantorraEvents {
namespace {

using namespace Shared;
using enum AdType;
using enum AdEventType;

// An outcome that raises the event of another.
struct Alias {
    AdType adType;
    AdEventType reported, raised;
};

constexpr Alias kAliases[] = {
    {Banner, AdClosed, AdHidden},
    {MediumRectangle, AdClosed, AdHidden},
    {MediumRectangle, AdFailedToShow, AdDestroyed},
};

// Logged as warnings, besides every failed load. The closed interstitial is meant to be among them.
constexpr std::pair<AdType, AdEventType> kWarnings[] = {
    {AppOpen, AdFailedToShow},      {Banner, AdFailedToShow},        {MediumRectangle, AdFailedToShow},
    {MediumRectangle, AdDestroyed}, {NativeOverlay, AdFailedToShow}, {Interstitial, AdClosed},
};

Outcome EventOf(AdType adType, AdEventType eventType) {
    for (const Alias& alias : kAliases) {
        if (alias.adType == adType && alias.reported == eventType) return {adType, alias.raised};
    }
    return {adType, eventType};
}

bool IsWarning(AdType adType, AdEventType eventType) {
    if (eventType == AdFailedToLoad) return !NameOf(adType).empty();
    return std::ranges::count(kWarnings, std::pair(adType, eventType)) > 0;
}

}  // namespace

void RaisePluginInitializeEvent(bool success, const std::string& message) {
    kMediationLog.Info("Plugin Initialization {}: {}", success ? "successful" : "failed", message);
    OnPluginInitializeEvent.OfThisRun().Raise(success, message);
}

void RaiseNetworkInitializeEvent(bool success, Networks network, const std::string& message) {
    kMediationLog.Info("{}", message);
    OnNetworkInitializeEvent.OfThisRun().Raise(success, network, message);
}

void RaiseAdEvent(AdType adType, AdEventType eventType, const std::string& message) {
    if (adType == Spotlight && eventType == AdClosed) {
        OnSpotlightClosed.OfThisRun().Raise();
    } else {
        EventOf(adType, eventType).OfThisRun().Raise(message);
    }
    SharedUtils::Log(
        fmt::format("[{}] : [{}] : {}", Spelled(eventType), Spelled(adType), message), SharedUtils::MessageSource::VT,
        IsWarning(adType, eventType) ? SharedUtils::MessageTypes::Warning : SharedUtils::MessageTypes::Info);
    OnAdEvent.OfThisRun().Raise(adType, eventType, message);
}

}  // namespace TamselGames::Vantorra::VantorraEvents
