#pragma once

#include <map>
#include <memory>
#include <string>

#include "mediation/networks/IAdNetwork.h"
#include "platform/ads/SdkAd.h"

namespace TamselGames::Vantorra {

// What the adapters share: an ad and a state for each format, and the refusals that both word alike. An adapter lives
// for the rest of the run, so its network's callbacks may hold on to it.
class SdkAdapter : public IAdNetwork {
public:
    Networks Network() const final { return network; }
    void SetNetwork(Networks value) final { network = value; }
    bool IsInitialized() const final { return _isInitialized; }

    void Initialize(int priority, CompletionCallback onComplete) final;
    void RequestAd(AdType adType, AdLoadCallback callbacks) final;
    void ShowAd(AdType adType, AdInteractionCallback callbacks) final;

    AdState GetAdState(AdType adType) const override;
    void SetAdState(AdType adType, AdState state) override;

protected:
    struct Slot {
        std::shared_ptr<platform::SdkAd> ad;
        AdState state = AdState::NotLoaded;
    };

    explicit SdkAdapter(std::span<const AdType> typesWithState);

    // Null when the format has none.
    platform::SdkAd* AdOf(AdType adType) const;
    // Destroys the format's ad, and tells whether it had one.
    bool Release(AdType adType);

    // The beginnings of messages: "[ADMOB] Interstitial" and "[ADMOB] - [Interstitial]".
    std::string Subject(AdType adType) const;
    std::string LoadSubject(AdType adType) const;

    // Has `event` report an outcome.
    static void Relay(Event<>& event, const AdInteractionCallback& callbacks, AdEventType outcome, std::string message);
    // Has a failure to show release the ad and report.
    void RelayFailure(AdType adType, const AdInteractionCallback& callbacks);

    std::map<AdType, Slot> slots;
    bool _isInitialized = false;

private:
    // These are reached only past the refusals, and with callbacks that are not empty.
    virtual void StartSdk(int priority, CompletionCallback onComplete) = 0;
    virtual void Load(AdType adType, AdLoadCallback callbacks) = 0;
    virtual void Show(AdType adType, platform::SdkAd& ad, const AdInteractionCallback& callbacks) = 0;

    virtual std::string GetAdUnitId(AdType adType) const = 0;
    // Whether a request is refused for want of a unit id, or else left to fail in the network.
    virtual bool RefusesEmptyUnitId() const = 0;

    Networks network = Networks::ADMOB;
};

}  // namespace TamselGames::Vantorra
