#pragma once

#include <string>

#include "engine/core/Object.h"
#include "shared/Project.h"

class Button;
class Label;
class Toggle;

namespace TamselGames::Vantorra {

// The controller of the mediation's test scene: it fetches a project, starts the mediation with it, and keeps a button
// for each ad operation usable as the hub reports.
class VT_Demo : public Component {
public:
    std::string Signature;
    int ProjectId = 0;
    Shared::Platforms Platform = Shared::Platforms::Google;
    std::string Version;

    Ref<Label> ProductVersion, BundleId, RequestDuration, RewardAmount;
    Ref<Object> RewardPanel, Loader;

    // The networks in these names are only labels: the project's placements choose who serves.
    Ref<Button> InitializeButton;
    Ref<Button> ShowBannerLevelPlayButton, HideBannerLevelPlayButton, DestroyBannerLevelPlayButton;
    Ref<Button> ShowMrecLevelPlayButton, HideMrecLevelPlayButton, DestroyMrecLevelPlayButton;
    Ref<Button> ShowInterstitialLevelPlayButton, ShowRewardedLevelPlayButton;
    Ref<Button> ShowMrecAdMobButton, HideMrecAdMobButton, DestroyMrecAdMobButton;
    Ref<Button> ShowInterstitialAdMobButton;
    Ref<Button> ShowNativeAdMobButton, HideNativeAdMobButton, DestroyNativeAdMobButton;
    Ref<Button> ShowSpotlightButton, HideSpotlightButton;
    // The controller gives these no action.
    Ref<Button> PrivacyButton, ResetConsent, ShowRewardedAdMobButton, ShowRewardedInterstitialAdMobButton;
    Ref<Toggle> FailMediationToggle;

private:
    void OnCreate() override;
    void WireAdButtons();
    void OnInitializeClicked();
    Routine FetchProject();
    void OnPluginInitialized(bool success, const std::string& message);
    void OnAppOpenShown();
    void OnRewarded();

    Shared::Project projectData;
    // Real seconds.
    double requestDuration = 0, startTime = 0, endTime = 0;
    bool hasHeardStart = false;
};

}  // namespace TamselGames::Vantorra
