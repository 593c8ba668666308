#pragma once

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Rostered.h"

namespace platform {

// Holds the game still under a full-screen test ad, and adds the ad's close button and a reward's countdown.
class FullScreenAd : public Rostered<FullScreenAd> {
public:
    static constexpr int kSecondsToReward = 3;

    // Whether one covers the screen, of whichever network.
    static bool IsShowing() { return Enabled().Newest() != nullptr; }

    // With no `onReward` there is no countdown. Closing before its end forfeits the reward.
    FullScreenAd(std::function<void()> onReward, std::function<void()> onClose)
        : reward(std::move(onReward)), close(std::move(onClose)) {}

private:
    void OnCreate() override;
    Routine CountDown();
    void Close();

    std::function<void()> reward, close;
    Application::Suspension suspension;
};

}  // namespace platform
