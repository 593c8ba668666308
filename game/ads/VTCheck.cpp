/*
 * Offers the video each time the button is enabled, and listens for the reward only from a press
 * onwards.
 */
#include "game/ads/VTCheck.h"

#include "game/ObjectLists.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

void VTCheck::OnEnable() {
    btn = Owner().Get<Button>();
    CheckVT();
}

void VTCheck::CheckVT() {
    if (!Vantorra::Instance().IsAdAvailable(AdType::RewardedVideo)) return Owner().SetActive(false);
    // Enabling runs this again, and listeners left to pile up would request several videos for one
    // press.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener(*this, &VTCheck::RequestReward);
}

void VTCheck::RequestReward() {
    // An earlier video may have been closed before its reward.
    VantorraEvents::OnRewardedVideoAdCompleted.Unsubscribe(*this, &VTCheck::OnRewarded);
    VantorraEvents::OnRewardedVideoAdCompleted.Subscribe(*this, &VTCheck::OnRewarded);
    Vantorra::Instance().ShowAd(AdType::RewardedVideo, PlacementNames::PauseScreen);
}

void VTCheck::OnRewarded() {
    // The event is shared, so later videos must not count here.
    VantorraEvents::OnRewardedVideoAdCompleted.Unsubscribe(*this, &VTCheck::OnRewarded);
    SetShown(turnOff, false);
}
