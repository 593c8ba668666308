/*
 * Runs the LevelPlay SDK for two adapter identities, primary and secondary, which share one SDK
 * and its events but use separate sets of unit ids. Starting subscribes to the outcome and then
 * initializes; loading puts the ad in its slot at once and lets the SDK's answer move the state
 * on. Views can be hidden and shown again with the same ad, while full-screen ads are shown once
 * and report through their events. A banner shows itself as soon as it has loaded.
 */
#include "mediation/networks/VT_LevelPlay.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "mediation/Vantorra.h"
#include "mediation/networks/FormatTable.h"
#include "mediation/services/VTSettings.h"

namespace TamselGames::Vantorra {
namespace {

using namespace platform;
using Shared::kMediationLog;

constexpr FormatTable<LevelPlayAdUnits, 4> kFormats({
    {AdType::Banner, AdFormat::Banner, &LevelPlayAdUnits::BannerId},
    {AdType::MediumRectangle, AdFormat::MediumRectangle, &LevelPlayAdUnits::MrecId},
    {AdType::Interstitial, AdFormat::Interstitial, &LevelPlayAdUnits::InterstitialId},
    {AdType::RewardedVideo, AdFormat::Rewarded, &LevelPlayAdUnits::RewardedId},
});

LevelPlaySdk& Sdk() { return LevelPlaySdk::Current(); }

// Asked once before the start, to set the metadata, and again after it, to launch the suite.
bool WantsTestSuite() { return VTSettings::TestMode() && VTSettings::TestSuite(); }

ScreenAnchor BannerAnchor() {
    switch (VTSettings::BannerPosition()) {
        case BannerPositions::TOP: return ScreenAnchor::Top;
        case BannerPositions::BOTTOM: return ScreenAnchor::Bottom;
    }
    // There is no default case: a value that matches none of the positions drops out of the switch
    // to this fallback.
    kMediationLog.Warning("IronSource Banner Position not set. Defaulting to TopCenter.");
    return ScreenAnchor::Top;
}

ScreenAnchor RectangleAnchor() {
    switch (VTSettings::MRECPosition()) {
        case MRECPositions::TOP: return ScreenAnchor::Top;
        case MRECPositions::BOTTOM: return ScreenAnchor::Bottom;
        case MRECPositions::TOPLEFT: return ScreenAnchor::TopLeft;
        case MRECPositions::TOPRIGHT: return ScreenAnchor::TopRight;
        case MRECPositions::BOTTOMLEFT: return ScreenAnchor::BottomLeft;
        case MRECPositions::BOTTOMRIGHT: return ScreenAnchor::BottomRight;
        case MRECPositions::CENTER: return ScreenAnchor::Center;
    }
    kMediationLog.Warning("IronSource MREC Position not set. Defaulting to BottomLeft.");
    return ScreenAnchor::BottomLeft;
}

void ImpressionDataReadyEvent(const LevelPlayImpression& impression) {
    Vantorra::Instance().LevelPlayImpressionDataEvent(impression);
}

// The network has one impression event for the whole app, so both adapters share one subscription to it.
struct ImpressionForwarding {
    // Construction is what subscribes, so a second instance would forward each impression twice.
    ImpressionForwarding() { Sdk().impressionDataReady.Subscribe(ImpressionDataReadyEvent); }
};

}  // namespace

VT_LevelPlay::VT_LevelPlay() : SdkAdapter(kFormats.types) {}

std::span<const AdType> VT_LevelPlay::SupportedAdTypes() const { return kFormats.types; }

void VT_LevelPlay::StartSdk(int priority, CompletionCallback onComplete) {
    levelPlayIDs = VTSettings::TestMode() ? VTSettings::GetLevelPlayTestIds() : VTSettings::GetLevelPlayIDs();
    // Leaves before any handler is subscribed, so there is nothing to undo and a later attempt
    // starts afresh.
    if (!levelPlayIDs) {
        return onComplete(false,
                          fmt::format("[{}] Initialization failed: this platform has no ids.", NameOf(Network())));
    }
    if (VTSettings::TestMode()) Sdk().ValidateIntegration();
    if (WantsTestSuite()) Sdk().SetMetaData("is_test_suite", "enable");
    // The handlers must be in place before Initialize, or an outcome reported straight away would
    // be missed.
    AwaitStart(priority, std::move(onComplete));
    Sdk().Initialize(levelPlayIDs->AppKey);
}

// The SDK's events are shared, so one outcome reaches the pending attempts of both adapters. The
// ids must be set by now, since the messages read the app key from them.
void VT_LevelPlay::AwaitStart(int priority, CompletionCallback onComplete) {
    // Both handlers serve this attempt alone. Left subscribed, they would answer it again on every retry.
    const auto handlers = std::make_shared<std::pair<Subscription, Subscription>>();
    // Either outcome has to remove both handlers, yet neither subscription exists when this is
    // built. It therefore holds the shared pair, which is filled in below.
    const auto endAttempt = [handlers] {
        Sdk().initialized.Unsubscribe(handlers->first);
        Sdk().failedToInitialize.Unsubscribe(handlers->second);
    };
    const auto message = [this, priority](std::string_view outcome) {
        return fmt::format("[{}] Initialization {} using app key: {}. Priority was set to {}", NameOf(Network()),
                           outcome, levelPlayIDs->AppKey, priority);
    };

    handlers->first = Sdk().initialized.Subscribe([=, this] {
        endAttempt();
        // Sets and tests the flag in one step: if two attempts of this adapter are pending, only
        // the first to hear of success goes on to report. The flag is already set when onComplete
        // runs, so the callback finds the adapter started.
        if (std::exchange(_isInitialized, true)) return;
        PerRun<ImpressionForwarding>();
        if (WantsTestSuite()) Sdk().LaunchTestSuite();
        onComplete(true, message("successful"));
    });
    handlers->second = Sdk().failedToInitialize.Subscribe([=, this](const SdkError& error) {
        endAttempt();
        // Left false, so the next Initialize makes a new attempt instead of answering success.
        _isInitialized = false;
        onComplete(false, fmt::format("{} - {} ({})", message("failed"), error.message, error.code));
    });
}

std::string VT_LevelPlay::GetAdUnitId(AdType adType) const {
    if (!levelPlayIDs) return {};
    // The identity picks the set and the format picks the field: LEVELPLAY_SECONDARY with Banner
    // gives AdUnits_Secondary.BannerId. Any other identity has an empty id.
    switch (Network()) {
        case Networks::LEVELPLAY_PRIMARY: return levelPlayIDs->AdUnits_Primary.*kFormats[adType].unitId;
        case Networks::LEVELPLAY_SECONDARY: return levelPlayIDs->AdUnits_Secondary.*kFormats[adType].unitId;
        default: return {};
    }
}

void VT_LevelPlay::Load(AdType adType, AdLoadCallback callbacks) {
    LevelPlayRequest request{kFormats[adType].sdkFormat, GetAdUnitId(adType)};
    if (adType == AdType::MediumRectangle) request.anchor = RectangleAnchor();
    if (adType == AdType::Banner) {
        // Only a report, though it goes to the error log: the banner itself has the standard size.
        const glm::ivec2 size = Sdk().AdaptiveBannerSize(-1);
        Log::Error("[VANTORRA] Banner size: {} x {}", size.x, size.y);
        request.anchor = BannerAnchor();
    }

    // The slot holds the ad while it is still Loading, so having an ad does not mean it is ready;
    // the state tells. After a failure the ad stays in the slot until the next request or
    // DestroyAd releases it.
    slots.at(adType).ad = Sdk().Load(request, [this, adType, callbacks](std::optional<SdkError> error) {
        // Set first, because ShowAd below turns away an ad that is not yet Loaded.
        SetAdState(adType, error ? AdState::Failed : AdState::Loaded);
        if (error) {
            return callbacks(false, fmt::format("{} failed to load with ad unit [{}] and error: {} ({})",
                                                LoadSubject(adType), GetAdUnitId(adType), error->message, error->code));
        }
        // A banner needs no request to show.
        if (adType == AdType::Banner) ShowAd(adType, nullptr);
        // A banner is normally Showing by now, and its AdShown went to an empty callback. A later
        // ShowAd with a real callback is told that it is already showing.
        callbacks(true, LoadSubject(adType) + " loaded successfully");
    });
}

bool VT_LevelPlay::IsAdAvailable(AdType adType) const {
    if (!AdOf(adType)) return false;
    const AdState state = GetAdState(adType);
    // A view stays available while Showing or Hidden, so it can return without a reload, and a new
    // request for it is refused as already available. A full-screen ad is available only until
    // shown, which lets the next request replace it.
    if (IsView(adType)) return state == AdState::Loaded || state == AdState::Showing || state == AdState::Hidden;
    return state == AdState::Loaded && AdOf(adType)->CanShow();
}

void VT_LevelPlay::Show(AdType adType, SdkAd& ad, const AdInteractionCallback& callbacks) {
    if (IsView(adType)) return ShowView(adType, ad, callbacks);
    const std::string subject = fmt::format("{} with adunit ({})", Subject(adType), GetAdUnitId(adType));
    // Subscribed before Show so that no event is missed. ShowAd then marks the ad Showing, which
    // keeps it from being wired up a second time.
    Relay(ad.displayed, callbacks, AdEventType::AdShown, subject + " shown successfully");
    Relay(ad.closed, callbacks, AdEventType::AdClosed, subject + " closed.");
    Relay(ad.rewarded, callbacks, AdEventType::AdRewarded, subject + " rewarded.");
    RelayFailure(adType, callbacks);
    ad.Show();
}

// A view is reported as shown without waiting for the network to confirm it.
void VT_LevelPlay::ShowView(AdType adType, SdkAd& ad, const AdInteractionCallback& callbacks) {
    // Answered with AdShown rather than a failure, so the caller sees the outcome it asked for.
    if (GetAdState(adType) == AdState::Showing) {
        return callbacks(AdEventType::AdShown, Subject(adType) + " is already showing. No need to show again.");
    }
    const std::string shown = fmt::format("{} shown for ad unit: {}", Subject(adType), GetAdUnitId(adType));
    // The banner's report comes before Show and the others' after it. Either way the callback
    // still sees the old state, because ShowAd sets Showing only once this returns.
    if (adType == AdType::Banner) callbacks(AdEventType::AdShown, shown);
    ad.Show();
    if (adType != AdType::Banner) callbacks(AdEventType::AdShown, shown);
}

void VT_LevelPlay::HideAd(AdType adType, AdInteractionCallback callbacks) {
    if (IsView(adType) && AdOf(adType)) {
        AdOf(adType)->Hide();
        // Reported only when there was a view to hide, and before the state changes.
        if (callbacks) callbacks(AdEventType::AdHidden, Subject(adType) + " hidden successfully");
    }
    // Hidden counts as available for a view and is not Showing, so the next ShowAd brings the same
    // ad back.
    SetAdState(adType, AdState::Hidden);
}

void VT_LevelPlay::DestroyAd(AdType adType, AdInteractionCallback callbacks) {
    // Release stands first so that the ad is destroyed even without a callback. If there was no
    // ad, nothing is reported.
    if (Release(adType) && callbacks) callbacks(AdEventType::AdDestroyed, Subject(adType) + " destroyed successfully");
}

}  // namespace TamselGames::Vantorra
