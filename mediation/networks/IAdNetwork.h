#pragma once

#include <algorithm>
#include <span>

#include "mediation/AdTypes.h"

namespace TamselGames::Vantorra {

// An ad network as the facade drives it. An adapter reports only through the callbacks: it never touches the hub and
// never retries.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // The adapter's identity, which the registry sets once. One class may serve several.
    virtual Networks Network() const = 0;
    virtual void SetNetwork(Networks value) = 0;
    virtual std::span<const AdType> SupportedAdTypes() const = 0;
    bool Supports(AdType adType) const { return std::ranges::count(SupportedAdTypes(), adType) > 0; }

    virtual bool IsInitialized() const = 0;
    // Once started, it answers success at once. The priority only appears in its messages.
    virtual void Initialize(int priority, CompletionCallback onComplete) = 0;

    // A refusal that needs no retry has the word "already" in its message.
    virtual void RequestAd(AdType adType, AdLoadCallback callbacks) = 0;
    virtual bool IsAdAvailable(AdType adType) const = 0;
    virtual void ShowAd(AdType adType, AdInteractionCallback callbacks) = 0;

    virtual AdState GetAdState(AdType adType) const = 0;
    virtual void SetAdState(AdType adType, AdState state) = 0;

    virtual void HideAd(AdType adType, AdInteractionCallback callbacks) = 0;
    virtual void DestroyAd(AdType adType, AdInteractionCallback callbacks) = 0;
};

}  // namespace TamselGames::Vantorra
