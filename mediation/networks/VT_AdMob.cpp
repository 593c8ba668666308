/*
 * Drives the AdMob SDK through the hooks that the shared adapter calls once its refusals are past.
 * Starting picks the test or live ids, loading fills a format's slot only when the SDK delivers an
 * ad, and showing ties the ad's events to the caller's callback before the ad appears. The format
 * table links each served type to its SDK format and unit id. App-open ads also carry an expiry
 * time, which availability checks against the device's clock.
 */
#include "mediation/networks/VT_AdMob.h"

#include "engine/host/Host.h"
#include "mediation/Spelling.h"
#include "mediation/networks/FormatTable.h"
#include "mediation/services/VTSettings.h"

namespace TamselGames::Vantorra {
namespace {

using namespace platform;
using Shared::kMediationLog;

// Lookups go by type, so the order of rows is free, but looking up a type without a row reads past
// the end. The count must match the rows: one too many does not compile, and one too few leaves a
// zeroed row.
constexpr FormatTable<AdMobAdUnits, 5> kFormats({
    {AdType::Interstitial, AdFormat::Interstitial, &AdMobAdUnits::InterstitialId},
    {AdType::RewardedVideo, AdFormat::Rewarded, &AdMobAdUnits::RewardedId},
    {AdType::AppOpen, AdFormat::AppOpen, &AdMobAdUnits::AppOpenId},
    {AdType::NativeOverlay, AdFormat::NativeOverlay, &AdMobAdUnits::NativeOverlayId},
    {AdType::RewardedInterstitial, AdFormat::RewardedInterstitial, &AdMobAdUnits::RewardedInterstitialId},
});

// These have a state, though they are never loaded.
constexpr AdType kUnservedTypes[] = {AdType::Banner, AdType::MediumRectangle};

// The lower half of the screen, in density-independent units.
glm::ivec2 NativeOverlaySize() {
    constexpr float kUnitsPerInch = 160;
    const Host& host = Host::Current();
    // A density of zero would divide by zero, so the scale falls back to 1 and the size stays in
    // pixels.
    const float scale = host.PixelsPerInch() > 0 ? kUnitsPerInch / host.PixelsPerInch() : 1;
    // At 480 pixels per inch the scale is 1/3, so a 1080 x 2400 screen gives 360 x 400.
    return glm::roundEven(scale * Vec2(host.ScreenSize()) * Vec2(1, 0.5f));
}

}  // namespace

VT_AdMob::VT_AdMob() : SdkAdapter(kFormats.types) {
    // Without a slot these would read as Unsupported and drop any state set on them. Requests for
    // them are still refused, because SupportedAdTypes leaves them out.
    for (const AdType adType : kUnservedTypes) slots[adType] = {};
}

std::span<const AdType> VT_AdMob::SupportedAdTypes() const { return kFormats.types; }

void VT_AdMob::StartSdk(int priority, CompletionCallback onComplete) {
    // Read anew on each attempt, so a retry after a failure follows the current settings. Having
    // no ids does not stop the start: unit ids are then empty, and requests are left to fail in
    // the network.
    adMobIDs = VTSettings::TestMode() ? VTSettings::GetAdMobTestIds() : VTSettings::GetAdMobIds();
    const AdMobSdk::Configuration configuration{
        .pauseAppInBackground = true, .eventsOnMainThread = true, .childDirected = VTSettings::IsChildDirected()};
    AdMobSdk::Current().Initialize(configuration, [this, priority, onComplete](bool hasStatus) {
        _isInitialized = hasStatus;
        onComplete(hasStatus, fmt::format("[{}] Initialization {} Priority was set to {}", NameOf(Network()),
                                          hasStatus ? "successful." : "failed:", priority));
    });
}

std::string VT_AdMob::GetAdUnitId(AdType adType) const {
    return adMobIDs ? adMobIDs->AdUnits.*kFormats[adType].unitId : std::string();
}

AdMobRequest VT_AdMob::CreateAdRequest(AdType adType) const {
    AdMobRequest request{kFormats[adType].sdkFormat, GetAdUnitId(adType)};
    // The options are read at request time, whereas nativeStyle is read when the overlay is shown.
    if (adType == AdType::NativeOverlay) request.nativeOptions = nativeOptions;
    return request;
}

void VT_AdMob::Load(AdType adType, AdLoadCallback callbacks) {
    kMediationLog.Info("[{}] Requesting {}", NameOf(Network()), NameOf(adType));
    const auto done = [this, adType, callbacks](std::shared_ptr<SdkAd> ad, std::optional<SdkError> error) {
        // Success takes both an ad and no error; a missing ad without an error is reported as "no
        // error message".
        if (error || !ad) {
            SetAdState(adType, AdState::Failed);
            const std::string reason = error ? fmt::format("error [{}]", error->message) : "no error message";
            return callbacks(false, fmt::format("[{}] Failed to load {} with {} for ad unit [{}]", NameOf(Network()),
                                                NameOf(adType), reason, GetAdUnitId(adType)));
        }
        // Ad, state and expiry are all set before the callback, so it can show the ad at once.
        slots.at(adType) = {std::move(ad), AdState::Loaded};
        if (adType == AdType::AppOpen) appOpenExpireTime = Host::Current().UnixMilliseconds() + APPOPEN_TIMEOUT;
        callbacks(true, fmt::format("{} loaded successfully for ad unit [{}]", Subject(adType), GetAdUnitId(adType)));
    };
    AdMobSdk::Current().Load(CreateAdRequest(adType), done);
}

bool VT_AdMob::IsAdAvailable(AdType adType) const {
    if (!AdOf(adType) || GetAdState(adType) != AdState::Loaded) return false;
    // An ad loaded at 1,000,000 ms expires at 15,400,000 ms: it is available one millisecond
    // earlier, but not at that instant. Its state remains Loaded, and the next request replaces
    // it.
    if (adType == AdType::AppOpen && Host::Current().UnixMilliseconds() >= appOpenExpireTime) return false;
    return adType == AdType::NativeOverlay || AdOf(adType)->CanShow();
}

void VT_AdMob::Show(AdType adType, SdkAd& ad, const AdInteractionCallback& callbacks) {
    using enum AdEventType;
    const auto message = [&](std::string_view what) {
        return fmt::format("{} {} for ad unit: {}", Subject(adType), what, GetAdUnitId(adType));
    };

    // An app-open ad is left out because its AdShown is sent by hand below, and it would otherwise
    // be reported twice.
    if (adType != AdType::AppOpen) Relay(ad.displayed, callbacks, AdShown, message("shown"));
    Relay(ad.paid, callbacks, AdPaid, message("paid event"));
    // The overlay leaves here, so it reports only being shown and paid events, never a click, a
    // close or a failure.
    if (adType == AdType::NativeOverlay)
        return ad.RenderTemplate(nativeStyle, NativeOverlaySize(), ScreenAnchor::Bottom);

    if (adType == AdType::Interstitial) Relay(ad.clicked, callbacks, AdClicked, message("clicked"));
    Relay(ad.rewarded, callbacks, AdRewarded, message("rewarded"));
    Relay(ad.closed, callbacks, AdClosed, message("closed"));
    // Subscribed before the early AdShown, so an app-open ad that then fails sends AdFailedToShow
    // after it.
    RelayFailure(adType, callbacks);
    // Reported ahead of the fact, so that the facade's loader covers the game before the ad does.
    if (adType == AdType::AppOpen) callbacks(AdShown, message("shown"));
    ad.Show();
}

void VT_AdMob::HideAd(AdType adType, AdInteractionCallback) {
    if (adType != AdType::NativeOverlay) {
        LogUnsupported("HideAd", adType);
    } else if (AdOf(adType)) {
        AdOf(adType)->Hide();
    }
    // Hidden fails the Loaded test in IsAdAvailable, so the next request releases the overlay and
    // loads a new one.
    SetAdState(adType, AdState::Hidden);
}

void VT_AdMob::DestroyAd(AdType adType, AdInteractionCallback) { Release(adType); }

AdState VT_AdMob::GetAdState(AdType adType) const {
    if (!slots.contains(adType)) LogUnsupported("GetAdState", adType);
    return SdkAdapter::GetAdState(adType);
}

void VT_AdMob::SetAdState(AdType adType, AdState state) {
    // Release sets the state through here, so destroying a type without a slot is logged as
    // SetAdState.
    if (!slots.contains(adType)) LogUnsupported("SetAdState", adType);
    SdkAdapter::SetAdState(adType, state);
}

void VT_AdMob::LogUnsupported(std::string_view operation, AdType adType) const {
    kMediationLog.Info("[{}] {} not supported for ad type: {}", NameOf(Network()), operation, Spelled(adType));
}

}  // namespace TamselGames::Vantorra
