#pragma once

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
    void OnAdClosed() { Resume("Showing remote ad panel."); }
    void OnAdFailed() { Resume("Reset Ad"); }
    void Resume(std::string_view closingLine);

    float tempTimeInterval = 0;  // Seconds left.
    // A request is pending.
    bool isAdShowing = false;
    Job giveUp;
};
