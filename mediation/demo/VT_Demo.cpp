/*
 * Runs a demo screen that fetches a project, starts the mediation with it and offers buttons to
 * show, hide and destroy ads. Two tables carry most of it: the Controls rows tie a format to its
 * buttons, and kReactions ties ad events to the buttons that they leave usable. OnCreate wires the
 * ad buttons but disables them; a click on InitializeButton fetches and starts, and only a
 * successful start subscribes the reactions that enable them.
 */
#include "mediation/demo/VT_Demo.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"
#include "mediation/services/VTSettings.h"
#include "shared/ProjectRequest.h"

namespace TamselGames::Vantorra {
namespace {

using namespace Shared;
using namespace VantorraEvents;
using ButtonField = Ref<Button> VT_Demo::*;

// The buttons of one format. A full-screen format has only the first.
struct Controls {
    AdType adType;
    PlacementNames placement;
    // Pointers to members, so that one constant table serves whichever VT_Demo is passed in. A
    // null one marks a button that the format lacks, which SetUsable and SetAction skip.
    ButtonField show, hide = nullptr, destroy = nullptr;
};

// clang-format off
constexpr Controls
    kBanner{AdType::Banner, PlacementNames::MainMenu,
            &VT_Demo::ShowBannerLevelPlayButton, &VT_Demo::HideBannerLevelPlayButton, &VT_Demo::DestroyBannerLevelPlayButton},
    kMrecLevelPlay{AdType::MediumRectangle, PlacementNames::MediumRectangle,
            &VT_Demo::ShowMrecLevelPlayButton, &VT_Demo::HideMrecLevelPlayButton, &VT_Demo::DestroyMrecLevelPlayButton},
    kMrecAdMob{AdType::MediumRectangle, PlacementNames::MediumRectangle,
            &VT_Demo::ShowMrecAdMobButton, &VT_Demo::HideMrecAdMobButton, &VT_Demo::DestroyMrecAdMobButton},
    kNative{AdType::NativeOverlay, PlacementNames::PauseScreen,
            &VT_Demo::ShowNativeAdMobButton, &VT_Demo::HideNativeAdMobButton, &VT_Demo::DestroyNativeAdMobButton},
    kInterstitialLevelPlay{AdType::Interstitial, PlacementNames::MainMenu, &VT_Demo::ShowInterstitialLevelPlayButton},
    kInterstitialAdMob{AdType::Interstitial, PlacementNames::LevelSelection, &VT_Demo::ShowInterstitialAdMobButton},
    kRewarded{AdType::RewardedVideo, PlacementNames::MainMenu, &VT_Demo::ShowRewardedLevelPlayButton},
    kSpotlight{AdType::Spotlight, {}, &VT_Demo::ShowSpotlightButton, &VT_Demo::HideSpotlightButton};
// clang-format on

constexpr Controls kNetworkControls[] = {
    kBanner, kMrecLevelPlay, kMrecAdMob, kNative, kInterstitialLevelPlay, kInterstitialAdMob, kRewarded};

// Which of a format's buttons can be pressed.
struct Usable {
    bool show = false, hide = false, destroy = false;
};

// A banner that is hidden goes from kShowing to kHidden, where it can be shown again or destroyed;
// once destroyed it is at kReady, with show alone.
constexpr Usable kNone{}, kReady{.show = true}, kShowing{.hide = true, .destroy = true},
    kHidden{.show = true, .destroy = true};

struct Reaction {
    Outcome event;
    const Controls& controls;
    Usable usable;
};

// A format with two rows of buttons appears twice for an event, and both rows change together,
// whichever button was pressed. After OnMrecAdLoadSuccess, for instance, kMrecLevelPlay offers
// show alone, while kMrecAdMob offers hide and destroy. An interstitial or rewarded ad goes to
// kNone once shown and waits for its next load event.
constexpr Reaction kReactions[] = {
    {OnBannerAdLoadSuccess, kBanner, kShowing},
    {OnBannerAdShown, kBanner, kShowing},
    {OnBannerAdHidden, kBanner, kHidden},
    {OnBannerAdDestroyed, kBanner, kReady},
    {OnMrecAdLoadSuccess, kMrecLevelPlay, kReady},
    {OnMrecAdLoadSuccess, kMrecAdMob, kShowing},
    {OnMrecAdShownEvent, kMrecLevelPlay, kShowing},
    {OnMrecAdShownEvent, kMrecAdMob, kShowing},
    {OnMrecAdHiddenEvent, kMrecLevelPlay, kHidden},
    {OnMrecAdHiddenEvent, kMrecAdMob, kHidden},
    {OnMrecAdDestroyedEvent, kMrecLevelPlay, kReady},
    {OnMrecAdDestroyedEvent, kMrecAdMob, kReady},
    {OnNativeOverlayAdLoadSuccess, kNative, kReady},
    {OnNativeOverlayAdShown, kNative, kShowing},
    {OnNativeOverlayAdHidden, kNative, kHidden},
    {OnNativeOverlayAdDestroyed, kNative, kReady},
    {OnInterstitialAdLoadSuccess, kInterstitialLevelPlay, kReady},
    {OnInterstitialAdLoadSuccess, kInterstitialAdMob, kReady},
    {OnInterstitialAdShownEvent, kInterstitialLevelPlay, kNone},
    {OnInterstitialAdShownEvent, kInterstitialAdMob, kNone},
    {OnRewardedVideoAdLoadSuccess, kRewarded, kReady},
    {OnRewardedVideoAdShownEvent, kRewarded, kNone},
    {OnSpotlightLoadSuccess, kSpotlight, kReady},
    {OnSpotlightHidden, kSpotlight, kReady},
    {OnSpotlightShown, kSpotlight, kShowing},
};

void SetUsable(VT_Demo& demo, const Controls& controls, Usable usable) {
    (demo.*controls.show)->interactable = usable.show;
    // kShowing sets destroy for the spotlight too, which has no such button; these null checks let
    // the formats share the same states.
    if (controls.hide) (demo.*controls.hide)->interactable = usable.hide;
    if (controls.destroy) (demo.*controls.destroy)->interactable = usable.destroy;
}

// Replaces whatever listeners the button had. The Vantorra instance is looked up at the click, not
// at the wiring.
void SetAction(VT_Demo& demo, ButtonField button, std::function<void(Vantorra&)> action) {
    if (!button) return;
    (demo.*button)->onClick.RemoveAllListeners();
    (demo.*button)->onClick.AddListener(demo, [action] { action(Vantorra::Instance()); });
}

}  // namespace

void VT_Demo::OnCreate() {
    ProductVersion->SetText(fmt::format("v{}", VTSettings::VT_Version));
    BundleId->SetText(VTSettings::Instance().bundleIdentifier);
    SharedUtils::ProjectID() = ProjectId;
    SharedUtils::Signature() = VTSettings::UserSignature();
    SharedUtils::Platform() = VTSettings::Platform();
    SharedUtils::Brand() = VTSettings::Brand();

    Loader->SetActive(false);
    RewardPanel->SetActive(false);
    for (const auto& button :
         {PrivacyButton, ResetConsent, ShowRewardedAdMobButton, ShowRewardedInterstitialAdMobButton}) {
        button->interactable = false;
    }
    InitializeButton->interactable = true;
    InitializeButton->onClick.RemoveAllListeners();
    InitializeButton->onClick.AddListener(*this, &VT_Demo::OnInitializeClicked);
    WireAdButtons();
}

void VT_Demo::WireAdButtons() {
    for (const Controls& controls : kNetworkControls) {
        SetUsable(*this, controls, kNone);
        // The lambdas keep a reference to the row, which stays valid after the loop because
        // kNetworkControls lives as long as the program. A row without a hide or destroy button
        // still builds its lambda, and SetAction drops it.
        SetAction(*this, controls.show,
                  [&controls](Vantorra& ads) { ads.ShowAd(controls.adType, controls.placement); });
        SetAction(*this, controls.hide, [&controls](Vantorra& ads) { ads.HideAd(controls.adType); });
        SetAction(*this, controls.destroy, [&controls](Vantorra& ads) { ads.DestroyAd(controls.adType); });
    }
    // The spotlight takes no placement and has calls of its own, so it is wired outside the loop.
    SetUsable(*this, kSpotlight, kNone);
    SetAction(*this, kSpotlight.show, &Vantorra::ShowSpotlightAd);
    SetAction(*this, kSpotlight.hide, &Vantorra::HideSpotlightAd);
    OnRewardedVideoAdCompleted.Subscribe(*this, &VT_Demo::OnRewarded);
}

void VT_Demo::OnInitializeClicked() {
    Loader->SetActive(true);
    PrivacyButton->interactable = ResetConsent->interactable = true;
    StartRoutine(FetchProject());
}

// Whatever the reply, this ends by starting the mediation: after a failed request or an unreadable
// reply, projectData goes in as it was before.
Routine VT_Demo::FetchProject() {
    startTime = Time::RealNow();
    const Http::Request request = ProjectRequest(ProjectId, Platform, Signature, Version);
    const Http::Response response = co_await Http::Get(request);
    if (!response.Succeeded()) {
        kMediationLog.Error("Failed to load project data: {}", response.error);
    } else if (const std::optional<Project> project = Json::Read<Project>(response.body)) {
        projectData = *project;
        VTSettings::SetProjectData(projectData);
        kMediationLog.Info("Project Data: {}", MaskSecrets(response.body));
    } else {
        kMediationLog.Error("Failed to load project data: the reply is not a project.");
    }

    // The mediation starts only once, so after a failed start nothing more would come to take the loader away.
    if (hasHeardStart) Loader->SetActive(false);
    // Unsubscribing first leaves a single subscription when the button is clicked again after a
    // failed start. Both steps come before Initialize, so that an answer given during that call is
    // heard too.
    OnPluginInitializeEvent.Unsubscribe(*this, &VT_Demo::OnPluginInitialized);
    OnPluginInitializeEvent.Subscribe(*this, &VT_Demo::OnPluginInitialized);
    Vantorra::Instance().Initialize(projectData.ProjectConfig, projectData.AdConfigs, projectData.CampaignsData);
}

void VT_Demo::OnPluginInitialized(bool success, const std::string&) {
    hasHeardStart = true;
    Loader->SetActive(false);
    // After a failure InitializeButton stays enabled, so that the start can be tried again.
    if (!success) return;
    InitializeButton->interactable = false;
    PrivacyButton->interactable = ResetConsent->interactable = true;
    VantorraEvents::OnAppOpenShown.Subscribe(*this, &VT_Demo::OnAppOpenShown);
    for (const Reaction& reaction : kReactions) {
        reaction.event.Subscribe(
            *this, [this, &reaction](const std::string&) { SetUsable(*this, reaction.controls, reaction.usable); });
    }
}

void VT_Demo::OnAppOpenShown() {
    endTime = Time::RealNow();
    // Counts from the start of the fetch to the app-open ad, with the mediation's own start in
    // between: from 12.0 to 15.5 the label reads "3.50s".
    requestDuration = endTime - startTime;
    RequestDuration->SetText(fmt::format("{:.2f}s", requestDuration));
}

void VT_Demo::OnRewarded() {
    // The amount is drawn for this text alone and is not stored.
    RewardAmount->SetText(fmt::format("You got {} coins for watching the ad.", Random().Range(5, 50)));
    RewardPanel->SetActive(true);
}

}  // namespace TamselGames::Vantorra
