/*
 * Carries the outcomes of the plugin, the networks and the ads to the log and to whoever
 * subscribed. The event objects live here, and the header's constants only name them: Slot finds
 * the object on which a subscription and a raise meet. Ad outcomes lie in a table indexed by ad
 * type and event type, while the closing of Spotlight, which passes no message, has an object of
 * its own.
 */
#include "mediation/VantorraEvents.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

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

// Both sizes hold only while Spotlight and AdDestroyed have the highest values. A type or event
// placed after them would count as outside the table, and its outcomes would reach OnAdEvent
// alone.
constexpr int kAdTypes = static_cast<int>(Spotlight) + 1;
constexpr int kEventTypes = static_cast<int>(AdDestroyed) + 1;

// Made before the program starts, so that no thread can be the first to make them while another is.
constinit SharedEvent<bool, const std::string&> pluginInitialized;
constinit SharedEvent<bool, Networks, const std::string&> networkInitialized;
constinit SharedEvent<AdType, AdEventType, const std::string&> anyOutcome;
constinit SharedEvent<> spotlightClosed;
constinit std::array<std::array<SharedEvent<const std::string&>, kEventTypes>, kAdTypes> outcomes;

// An event object added above must be cleared here too, or its subscribers would carry over into
// the next run.
const EmptiedAtEndOfRun emptied([] {
    pluginInitialized.Clear();
    networkInitialized.Clear();
    anyOutcome.Clear();
    spotlightClosed.Clear();
    for (auto& ofType : outcomes) {
        for (auto& outcome : ofType) outcome.Clear();
    }
});

// The cast turns a negative value into a huge one, so -1 fails the same comparison as a value past
// the end.
bool IsInTheEnumerations(AdType adType, AdEventType eventType) {
    return static_cast<unsigned>(adType) < kAdTypes && static_cast<unsigned>(eventType) < kEventTypes;
}

Outcome EventOf(AdType adType, AdEventType eventType) {
    for (const Alias& alias : kAliases) {
        if (alias.adType == adType && alias.reported == eventType) return {adType, alias.raised};
    }
    return {adType, eventType};
}

bool IsWarning(AdType adType, AdEventType eventType) {
    // A failed load of a type for which NameOf has no name is logged as plain information.
    if (eventType == AdFailedToLoad) return !NameOf(adType).empty();
    return std::ranges::count(kWarnings, std::pair(adType, eventType)) > 0;
}

}  // namespace

template <>
SharedEvent<bool, const std::string&>& HubEvent<bool, const std::string&>::Slot() const {
    return pluginInitialized;
}
template <>
SharedEvent<bool, Networks, const std::string&>& HubEvent<bool, Networks, const std::string&>::Slot() const {
    return networkInitialized;
}
template <>
SharedEvent<AdType, AdEventType, const std::string&>& HubEvent<AdType, AdEventType, const std::string&>::Slot() const {
    return anyOutcome;
}
template <>
SharedEvent<const std::string&>& Outcome::Slot() const {
    // An index outside the table must not reach the lookup below. RaiseAdEvent tests the range
    // before it asks for a slot, so this stops only other callers.
    if (!IsInTheEnumerations(adType, eventType)) Fatal("the hub has no event for a value outside the enumerations");
    return outcomes[static_cast<int>(adType)][static_cast<int>(eventType)];
}
template <>
SharedEvent<>& HubEvent<>::Slot() const {
    return spotlightClosed;
}

void RaisePluginInitializeEvent(bool success, const std::string& message) {
    kMediationLog.Info("Plugin Initialization {}: {}", success ? "successful" : "failed", message);
    pluginInitialized.Raise(success, message);
}

void RaiseNetworkInitializeEvent(bool success, Networks network, const std::string& message) {
    kMediationLog.Info("{}", message);
    networkInitialized.Raise(success, network, message);
}

// The log and OnAdEvent get the outcome as it was reported, not its alias. A MediumRectangle that
// reports AdFailedToShow raises OnMrecAdDestroyedEvent, but OnAdEvent still says AdFailedToShow.
void RaiseAdEvent(AdType adType, AdEventType eventType, const std::string& message) {
    if (adType == Spotlight && eventType == AdClosed) {
        spotlightClosed.Raise();
    } else if (IsInTheEnumerations(adType, eventType)) {
        EventOf(adType, eventType).Slot().Raise(message);
    }
    SharedUtils::Log(
        fmt::format("[{}] : [{}] : {}", Spelled(eventType), Spelled(adType), message), SharedUtils::MessageSource::VT,
        IsWarning(adType, eventType) ? SharedUtils::MessageTypes::Warning : SharedUtils::MessageTypes::Info);
    anyOutcome.Raise(adType, eventType, message);
}

}  // namespace TamselGames::Vantorra::VantorraEvents
