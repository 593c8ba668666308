/*
 * Holds the steps every network adapter goes through before its network's SDK is touched.
 * Initialize, RequestAd and ShowAd swap an empty callback for one that does nothing, answer
 * refusals themselves, and pass on to the derived class's StartSdk, Load or Show. The ad and state
 * of a format share a slot, which those steps and the derived class both read and write. A request
 * empties the slot and marks it Loading; the derived class has to record how the load ended.
 */
#include "mediation/networks/SdkAdapter.h"

#include <fmt/core.h>

#include "mediation/Spelling.h"

namespace TamselGames::Vantorra {
namespace {

// The first parameter is generic, so this fits the load, completion and interaction callbacks
// alike.
constexpr auto kIgnore = [](auto, const std::string&) {};

}  // namespace

SdkAdapter::SdkAdapter(std::span<const AdType> typesWithState) {
    for (const AdType adType : typesWithState) slots[adType] = {};
}

void SdkAdapter::Initialize(int priority, CompletionCallback onComplete) {
    if (!onComplete) onComplete = kIgnore;
    if (_isInitialized) return onComplete(true, fmt::format("{} is already initialized.", NameOf(network)));
    StartSdk(priority, std::move(onComplete));
}

void SdkAdapter::RequestAd(AdType adType, AdLoadCallback callbacks) {
    if (!callbacks) callbacks = kIgnore;
    const auto refuse = [&](const char* reason) { callbacks(false, LoadSubject(adType) + " " + reason); };
    if (!Supports(adType)) return refuse("is not supported by this network.");
    if (RefusesEmptyUnitId() && GetAdUnitId(adType).empty())
        return refuse("cannot be loaded because ad unit id is empty.");
    // An ad that is Loaded but no longer usable, such as an expired app-open ad, passes this check
    // and is replaced below.
    if (IsAdAvailable(adType)) return refuse("already available");
    if (GetAdState(adType) == AdState::Loading) return refuse("load request already in queue.");

    // Release leaves the state at Destroyed, so Loading has to be set after it.
    Release(adType);
    SetAdState(adType, AdState::Loading);
    Load(adType, std::move(callbacks));
}

// A full-screen ad stays Showing after it has closed, until the next request replaces it.
void SdkAdapter::ShowAd(AdType adType, AdInteractionCallback callbacks) {
    if (!callbacks) callbacks = kIgnore;
    if (!IsAdAvailable(adType)) {
        return callbacks(AdEventType::AdFailedToShow, fmt::format("{} failed to show because it is in {} state",
                                                                  Subject(adType), NameOf(GetAdState(adType))));
    }
    // Held, because a callback may destroy the ad while it is being shown.
    const std::shared_ptr<platform::SdkAd> ad = slots.at(adType).ad;
    Show(adType, *ad, callbacks);
    // If the ad failed and was released during Show, the slot is empty and its Destroyed state
    // must stand.
    if (AdOf(adType)) SetAdState(adType, AdState::Showing);
}

AdState SdkAdapter::GetAdState(AdType adType) const {
    return slots.contains(adType) ? slots.at(adType).state : AdState::Unsupported;
}

void SdkAdapter::SetAdState(AdType adType, AdState state) {
    if (slots.contains(adType)) slots.at(adType).state = state;
}

platform::SdkAd* SdkAdapter::AdOf(AdType adType) const {
    return slots.contains(adType) ? slots.at(adType).ad.get() : nullptr;
}

bool SdkAdapter::Release(AdType adType) {
    SetAdState(adType, AdState::Destroyed);
    if (!AdOf(adType)) return false;
    // The slot is emptied before Destroy runs, so a lookup made meanwhile finds no ad.
    std::exchange(slots.at(adType).ad, nullptr)->Destroy();
    return true;
}

std::string SdkAdapter::Subject(AdType adType) const {
    return fmt::format("[{}] {}", NameOf(network), Spelled(adType));
}

std::string SdkAdapter::LoadSubject(AdType adType) const {
    return fmt::format("[{}] - [{}]", NameOf(network), Spelled(adType));
}

void SdkAdapter::Relay(Event<>& event, const AdInteractionCallback& callbacks, AdEventType outcome,
                       std::string message) {
    // The message is fixed at subscription, not when the event fires.
    event.Subscribe(std::bind_front(callbacks, outcome, std::move(message)));
}

void SdkAdapter::RelayFailure(AdType adType, const AdInteractionCallback& callbacks) {
    // The slot must hold an ad here, which ShowAd has checked. Releasing comes before the report,
    // so a callback that asks for a new ad isn't refused because of the failed one.
    AdOf(adType)->failedToShow.Subscribe([this, adType, callbacks](const platform::SdkError& error) {
        Release(adType);
        callbacks(AdEventType::AdFailedToShow, fmt::format("{} failed to show with error [{}] for ad unit: {}",
                                                           Subject(adType), error.message, GetAdUnitId(adType)));
    });
}

}  // namespace TamselGames::Vantorra
