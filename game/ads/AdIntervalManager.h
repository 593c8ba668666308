#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"

// Asks for an interstitial after every so many seconds of play, with a notice just before.
class AdIntervalManager final : public Component {
public:
    Ref<Object> adPopup;
    Ref<Label> adTimerText;
    // The countdown never runs.
    bool isTesting = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void RequestAd();
    void OnAdShown() { giveUp.Kill(); }
    void OnAdClosed();
    void OnAdFailed();
    // Nothing came of the cycle: there was no ad to show, or the mediation said nothing of the request.
    void OnNoAd();
    void Resume();

    float tempTimeInterval = 0;  // Seconds left.
    // A request is pending.
    bool isAdShowing = false;
    // Whether this cycle ends with an ad, settled as its notice falls due.
    std::optional<bool> hasAdToShow;
    Job giveUp;
};
