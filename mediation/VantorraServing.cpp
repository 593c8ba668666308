#include <algorithm>
#include <ranges>

#include "mediation/Spelling.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"
#include "mediation/services/VTSettings.h"

namespace TamselGames::Vantorra {
namespace {

using namespace Shared;
using VantorraEvents::RaiseAdEvent;

// Real seconds.
constexpr double kRequestDelay = 1;
constexpr double kRequestDelayAfterClose = 3;
constexpr double kShortestRetry = 5, kLongestRetry = 60;
constexpr double kInterstitialShowDelay = 0.5;
// Game seconds, so a paused game keeps app-open ads away for longer.
constexpr double kQuietAfterAd = 2;

constexpr const char* kNoNetworks = "No ad networks are initialized or available.";

// The formats that also need a placement of their own, wherever they are asked for.
struct OwnPlacement {
    AdType adType;
    PlacementNames placement;
    std::string_view nameWhenDisabled;
};

constexpr OwnPlacement kOwnPlacements[] = {
    {AdType::Banner, PlacementNames::Banner, "Banner"},
    {AdType::MediumRectangle, PlacementNames::MediumRectangle, "MediumRectangle"},
    {AdType::AppOpen, PlacementNames::AppOpen, "App Open"},
};

bool IsPlacementEnabled(PlacementNames name) {
    const std::optional<AdPlacement> placement = VTSettings::GetPlacementDataByName(name);
    return placement && placement->IsEnabled;
}

// These two warn when they find none.
std::optional<AdPlacement> FindPlacement(PlacementNames name) {
    std::optional<AdPlacement> placement = VTSettings::GetPlacementDataByName(name);
    if (!placement) kMediationLog.Warning("Placement [{}] has not been added to the project.", NameOf(name));
    return placement;
}

std::optional<AdPlacement> FindEnabledPlacement(PlacementNames name, std::string_view nameWhenDisabled) {
    std::optional<AdPlacement> placement = FindPlacement(name);
    if (!placement || placement->IsEnabled) return placement;
    kMediationLog.Warning("Placement [{}] is disabled.", nameWhenDisabled);
    return std::nullopt;
}

void WarnNoneLoaded(AdType adType) { kMediationLog.Warning("No {} are loaded or available.", NameOf(adType)); }

AdInteractionCallback ToHub(AdType adType) { return std::bind_front(&RaiseAdEvent, adType); }

// The delay of the next request after one that waited so long and came to nothing.
double BackedOff(double delay) { return std::clamp(2 * delay, kShortestRetry, kLongestRetry); }

}  // namespace

bool Vantorra::CanServeAd(AdType adType) {
    // The player asks for these, so they are served even with advertisements off.
    if (adType == AdType::RewardedVideo) return true;
    if (!VTSettings::IsAdvertisementsEnabled()) {
        kMediationLog.Warning("Ads are not enabled for this project.");
        return false;
    }
    const auto own = std::ranges::find(kOwnPlacements, adType, &OwnPlacement::adType);
    return own == std::end(kOwnPlacements) || FindEnabledPlacement(own->placement, own->nameWhenDisabled);
}

void Vantorra::RequestAd(AdType adType, PlacementNames placement) {
    if (!CanServeAd(adType)) return;
    const std::optional<AdPlacement> data = FindPlacement(placement);
    if (!data) return;

    IAdNetwork* network = nullptr;
    if (IsBannerOrRectangle(adType)) {
        kMediationLog.Info("Overriding Network for {}", NameOf(adType));
        network = Find(initializedNetworks, Networks::LEVELPLAY_PRIMARY);
    } else {
        kMediationLog.Info("Choosing network by priority for {}", NameOf(adType));
        const auto wanted = static_cast<Networks>(data->PlacementNetwork);
        network = wanted == Networks::AUTO ? PickNetworkByPriority(adType) : Find(initializedNetworks, wanted);
    }
    if (!network) return kMediationLog.Info("No network available for placement {}", NameOf(placement));
    // Asked for now, a view that shows itself as it loads is as good as asked to show.
    if (IsView(adType)) wishes[adType].lastShow = ++wishesAsked;
    StartRoutine(RequestAdFromNetwork(adType, network, kRequestDelay));
}

Routine Vantorra::RequestAdFromNetwork(AdType adType, IAdNetwork* network, double delay) {
    co_await EndOfFrame();
    if (!CanServeAd(adType)) co_return;
    if (!network->Supports(adType)) {
        RaiseAdEvent(adType, AdEventType::AdFailedToLoad,
                     fmt::format("AdType {} is not supported by {}.", NameOf(adType), NameOf(network->Network())));
        co_return;
    }

    co_await RealSeconds(delay);
    if (initializedNetworks.empty()) {
        RaiseAdEvent(adType, AdEventType::AdFailedToLoad, kNoNetworks);
        co_return;
    }
    kMediationLog.Info("Requesting ad from {} for {}", NameOf(network->Network()), NameOf(adType));
    network->RequestAd(adType, std::bind_front(&Vantorra::OnLoadOutcome, this, adType, std::ref(*network), delay));
}

void Vantorra::OnLoadOutcome(AdType adType, IAdNetwork& network, double delay, bool success,
                             const std::string& message) {
    if (success) {
        // A banner shows itself as it loads. When the last wish for it was a hide, it goes again within this call,
        // before it is ever drawn.
        const Wishes& wish = wishes[adType];
        if (IsView(adType) && wish.lastHide > wish.lastShow && network.GetAdState(adType) == AdState::Showing) {
            kMediationLog.Info("{} loaded while it was to stay hidden.", NameOf(adType));
            network.HideAd(adType, ToHub(adType));
        }
        AddOnce(loadedAds[adType], network);
        loadDelays[{adType, &network}] = delay;
        RaiseAdEvent(adType, AdEventType::AdLoaded, message);
    } else if (message.find("already") != message.npos) {
        kMediationLog.Warning("{}", message);
    } else {
        const double retryDelay = BackedOff(delay);
        StartRoutine(RequestAdFromNetwork(adType, &network, retryDelay));
        RaiseAdEvent(adType, AdEventType::AdFailedToLoad,
                     fmt::format("{}. It will be requested again after {} seconds.", message, retryDelay));
    }
}

void Vantorra::ShowAd(AdType adType, PlacementNames placementName) {
    StartRoutine(ShowAdDelayed(adType, placementName, 0));
}

Routine Vantorra::ShowAdDelayed(AdType adType, PlacementNames placementName, double delay) {
    // Before the first wait, while the caller is still in the frame in which it asked.
    const std::uint64_t show = wishes[adType].lastShow = ++wishesAsked;
    co_await EndOfFrame();
    if (IsOverruled(adType, show)) co_return;
    const std::optional<AdPlacement> placement = FindEnabledPlacement(placementName, NameOf(placementName));
    if (!placement || !CanServeAd(adType)) co_return;
    if (adType == AdType::AppOpen && pauseBackgroundAds) {
        kMediationLog.Info("App Open ad not shown. Background ads are paused.");
        co_return;
    }
    if (!IsAdAvailable(adType)) co_return;

    co_await RealSeconds(adType == AdType::Interstitial ? kInterstitialShowDelay : delay);
    if (IsOverruled(adType, show) || IsOutdone(adType, placementName, show)) co_return;
    if (Holders(adType).empty() && !IsBannerOrRectangle(adType)) {
        WarnNoneLoaded(adType);
        co_return;
    }
    const auto wanted = static_cast<Networks>(placement->PlacementNetwork);
    IAdNetwork* network = ChooseNetwork(adType, wanted);
    if (!IsView(adType)) ReplaceStaleAds(adType);
    if (!network) {
        RaiseAdEvent(adType, AdEventType::AdFailedToShow,
                     fmt::format("No available {} to show for placement {} and network {}", NameOf(adType),
                                 NameOf(placementName), Spelled(wanted)));
        co_return;
    }
    kMediationLog.Info("Showing {} using {} for placement {}.", NameOf(adType), NameOf(network->Network()),
                       NameOf(placementName));
    network->ShowAd(adType, std::bind_front(&Vantorra::OnShowOutcome, this, adType, std::ref(*network)));
}

bool Vantorra::IsOverruled(AdType adType, std::uint64_t show) const {
    const auto wish = wishes.find(adType);
    if (wish == wishes.end() || wish->second.lastHide < show) return false;
    kMediationLog.Info("{} not shown: it was hidden after it was asked for.", NameOf(adType));
    return true;
}

// The game gets no frames under a full-screen ad, so the wait of a show asked for before one came may run out under
// it. Shown after it, that show would pile one ad on another, and on every other ad of the format that is loaded.
bool Vantorra::IsOutdone(AdType adType, PlacementNames placementName, std::uint64_t show) const {
    if (IsView(adType) || lastFullScreenShown < show) return false;
    RaiseAdEvent(adType, AdEventType::AdFailedToShow,
                 fmt::format("{} not shown for placement {}: another full-screen ad came on screen after it was asked "
                             "for.",
                             NameOf(adType), NameOf(placementName)));
    return true;
}

IAdNetwork* Vantorra::ChooseNetwork(AdType adType, Networks placementNetwork) const {
    if (IsBannerOrRectangle(adType)) return Find(initializedNetworks, Networks::LEVELPLAY_PRIMARY);
    if (placementNetwork == Networks::AUTO) return PickNetworkByPriority(adType);
    return Find(ReadyHolders(adType), placementNetwork);
}

IAdNetwork* Vantorra::PickNetworkByPriority(AdType adType) const {
    const NetworkList ready = ReadyHolders(adType);
    if (ready.empty()) return nullptr;
    for (const Networks id : VTSettings::GetNetworkPriority()) {
        if (IAdNetwork* network = Find(ready, id)) {
            kMediationLog.Info("Showing {} on [{}] based on priority", NameOf(adType), NameOf(id));
            return network;
        }
    }
    kMediationLog.Info("[Fail-over] Showing {} on [{}] because no network in the priority list had a cached ad.",
                       NameOf(adType), NameOf(ready.front()->Network()));
    return ready.front();
}

void Vantorra::OnShowOutcome(AdType adType, IAdNetwork& network, AdEventType eventType, const std::string& message) {
    const bool began = eventType == AdEventType::AdShown;
    const bool ended = eventType == AdEventType::AdClosed || eventType == AdEventType::AdFailedToShow;
    const bool fullScreen = !IsView(adType);
    // Before this ad's own cover goes: a show refused only because another full-screen ad stood on the screen has not
    // failed of itself.
    const bool clashed = eventType == AdEventType::AdFailedToShow && IsCoveredByAnother(adType, network);

    if (began && fullScreen) Cover(adType, network);
    if (ended) Uncover(adType, network);
    if ((began || ended) && fullScreen) std::erase(loadedAds[adType], &network);
    if (began && fullScreen) lastFullScreenShown = ++wishesAsked;
    if (began && Interrupts(adType)) pauseBackgroundAds = true;
    if (ended) StartRoutine(ResumeBackgroundAds());

    RaiseAdEvent(adType, eventType, message);
    if (eventType == AdEventType::AdClosed && VTSettings::GetAutoRequestAds()) {
        StartRoutine(RequestAdFromNetwork(adType, &network, kRequestDelayAfterClose));
    }
    if (eventType == AdEventType::AdFailedToShow && fullScreen) {
        RequestReplacement(adType, network,
                           clashed ? kRequestDelayAfterClose : BackedOff(loadDelays[{adType, &network}]));
    }
}

// A full-screen ad that failed to show is gone, whatever the cause: the network let it go, or the adapter did. Its
// network is asked for another. One that failed of itself is asked for backing off from the request that brought the
// ad, as a failed load's retry does, so that shows that fail one after another never ask in a tight loop.
void Vantorra::RequestReplacement(AdType adType, IAdNetwork& network, double delay) {
    if (!VTSettings::GetAutoRequestAds()) return;
    // A load on its way, or the retry of one that failed, brings the next ad already.
    const AdState state = network.GetAdState(adType);
    if (state == AdState::Loading || state == AdState::Failed) return;
    StartRoutine(RequestAdFromNetwork(adType, &network, delay));
}

// A full-screen ad may stop being ready while its network is on the list: an app-open ad expires, and a hide leaves
// one that cannot be shown. Nothing would show or replace it, so it leaves the list and is replaced.
void Vantorra::ReplaceStaleAds(AdType adType) {
    for (IAdNetwork* network : Holders(adType)) {
        if (network->IsAdAvailable(adType)) continue;
        kMediationLog.Info("{} of {} is no longer ready to show.", NameOf(adType), NameOf(network->Network()));
        std::erase(loadedAds[adType], network);
        RequestReplacement(adType, *network, BackedOff(loadDelays[{adType, network}]));
    }
}

// Every full-screen ad on the screen has its record, by which a show refused under it is told from one that failed.
// Only the app-open ad takes anything as it comes. It is reported shown as it is asked to show, so that the loader
// covers the game before the ad does, and whether the ad then comes is still open.
void Vantorra::Cover(AdType adType, const IAdNetwork& network) {
    TakenByCover& taken = covers[{adType, &network}];
    if (adType != AdType::AppOpen) return;
    if (!std::exchange(taken.loader, true)) ToggleAdLoader(true);
    // A banner that a panel keeps away now could come back under the ad as that panel goes; it waits for the ad too.
    const bool takesBanner = GetAdState(AdType::Banner) == AdState::Showing || !IsWanted(AdType::Banner);
    if (!taken.banner && takesBanner) taken.banner = ClaimView(AdType::Banner, false);
}

// Whichever way the ad ended, and once.
void Vantorra::Uncover(AdType adType, const IAdNetwork& network) {
    const auto cover = covers.find({adType, &network});
    if (cover == covers.end()) return;
    const TakenByCover taken = cover->second;
    covers.erase(cover);
    if (taken.loader) ToggleAdLoader(false);
    if (taken.banner) ReleaseView(*taken.banner);
}

bool Vantorra::IsCoveredByAnother(AdType adType, const IAdNetwork& network) const {
    return std::ranges::any_of(covers, [&](const auto& cover) { return cover.first != std::pair{adType, &network}; });
}

Vantorra::ViewClaim Vantorra::ClaimView(AdType adType, bool onScreen) {
    const bool wasWanted = IsWanted(adType);
    const ViewClaim claim = ++claimsMade;
    viewClaims[claim] = {adType, onScreen};
    FollowClaims(adType, wasWanted);
    return claim;
}

void Vantorra::ReleaseView(ViewClaim claim) {
    const auto found = viewClaims.find(claim);
    if (found == viewClaims.end()) return;
    const AdType adType = found->second.adType;
    const bool wasWanted = IsWanted(adType);
    viewClaims.erase(found);
    FollowClaims(adType, wasWanted);
}

bool Vantorra::IsWanted(AdType adType) const {
    bool wanted = adType == AdType::Banner;
    for (const Claim& claim : viewClaims | std::views::values) {
        if (claim.adType != adType) continue;
        if (!claim.onScreen) return false;
        wanted = true;
    }
    return wanted;
}

// Only a change is asked for, so that a second panel that wants what already shows asks nothing of the network.
void Vantorra::FollowClaims(AdType adType, bool wasWanted) {
    const bool wanted = IsWanted(adType);
    if (wanted == wasWanted) return;
    if (!wanted) return HideAd(adType);
    ShowAd(adType, adType == AdType::Banner ? PlacementNames::Banner : PlacementNames::MediumRectangle);
}

Routine Vantorra::ResumeBackgroundAds() {
    co_await Seconds(kQuietAfterAd);
    kMediationLog.Info("Resume background ads routine");
    pauseBackgroundAds = false;
}

// The tests of ShowAdDelayed, without their log lines.
bool Vantorra::IsAdReady(AdType adType, PlacementNames placementName) const {
    const std::optional<AdPlacement> placement = VTSettings::GetPlacementDataByName(placementName);
    if (!placement || !placement->IsEnabled) return false;
    if (adType != AdType::RewardedVideo) {
        const auto own = std::ranges::find(kOwnPlacements, adType, &OwnPlacement::adType);
        if (!VTSettings::IsAdvertisementsEnabled() ||
            (own != std::end(kOwnPlacements) && !IsPlacementEnabled(own->placement)))
            return false;
    }
    if (adType == AdType::AppOpen && pauseBackgroundAds) return false;
    if (IsBannerOrRectangle(adType)) {
        return !Holders(adType).empty() && Find(initializedNetworks, Networks::LEVELPLAY_PRIMARY);
    }
    const NetworkList ready = ReadyHolders(adType);
    const auto wanted = static_cast<Networks>(placement->PlacementNetwork);
    return wanted == Networks::AUTO ? !ready.empty() : Find(ready, wanted) != nullptr;
}

bool Vantorra::IsAdAvailable(AdType adType) const {
    if (std::ranges::all_of(loadedAds, [](const auto& entry) { return entry.second.empty(); })) {
        kMediationLog.Warning(kNoNetworks);
        return false;
    }
    if (Holders(adType).empty()) WarnNoneLoaded(adType);
    return !Holders(adType).empty();
}

// Also before anything has loaded: a show asked for earlier may still be waiting.
void Vantorra::HideAd(AdType adType) {
    wishes[adType].lastHide = ++wishesAsked;
    if (!IsAdAvailable(adType)) return;
    for (IAdNetwork* network : Holders(adType)) network->HideAd(adType, ToHub(adType));
}

void Vantorra::DestroyAd(AdType adType) {
    if (!IsAdAvailable(adType)) return;
    for (IAdNetwork* network : Holders(adType)) network->DestroyAd(adType, ToHub(adType));
    loadedAds.erase(adType);
}

AdState Vantorra::GetAdState(AdType adType) const {
    const NetworkList holders = Holders(adType);
    return holders.empty() ? AdState::NotLoaded : holders.front()->GetAdState(adType);
}

// A copy, because the hub's handlers may change the lists while one is being walked.
Vantorra::NetworkList Vantorra::Holders(AdType adType) const {
    const auto entry = loadedAds.find(adType);
    return entry == loadedAds.end() ? NetworkList() : entry->second;
}

Vantorra::NetworkList Vantorra::ReadyHolders(AdType adType) const {
    NetworkList holders = Holders(adType);
    std::erase_if(holders, [adType](const IAdNetwork* network) { return !network->IsAdAvailable(adType); });
    return holders;
}

}  // namespace TamselGames::Vantorra
