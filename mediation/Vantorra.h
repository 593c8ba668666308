#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transient.h"
#include "mediation/AdTypes.h"
#include "mediation/networks/IAdNetwork.h"
#include "mediation/services/VT_Gadsme.h"

namespace platform {
enum class AppState;
struct AdMobPaidValue;
struct AdMobResponseInfo;
struct GadsmeImpression;
struct LevelPlayImpression;
}  // namespace platform

namespace TamselGames::Vantorra {

class AnalyticsService;
class VT_DoveduRuv;
class VT_Firebase;
class VT_GameAnalytics;
class VT_PrivacyConsent;
class VT_Tenjin;

// The one door from the app to ads, consent and analytics. Every call returns at once; outcomes come on the hub,
// VantorraEvents. It lives for the rest of the run, so the services' callbacks may hold on to it.
class Vantorra : public Component {
public:
    // Made when there is none.
    static Vantorra& Instance();
    // Never makes one.
    static Ref<Vantorra> Existing();
    // The resource path of the cover that stands under an app-open ad.
    static std::string LoaderPath(Shared::Orientation orientation);

    // Only the first call counts. Without ad configurations only the consent step runs.
    void Initialize(const std::optional<Shared::ProjectConfig>& projectConfig,
                    const std::optional<std::vector<Shared::AdConfig>>& adConfig,
                    const std::optional<std::vector<Shared::CampaignData>>& campaignData);
    bool IsInitialized() const { return isInitiated && isInitialized; }
    bool IsVTAvailable() const { return IsInitialized(); }

    // A show that is refused, or finds nothing loaded, is only logged: the hub hears nothing of it. A full-screen one
    // fails to show when another full-screen ad has come on screen since it was asked for. A full-screen ad that fails
    // to show is replaced by its network: as after a close when it was refused only because another full-screen ad
    // was on screen, and backed off as a failed load's retry is when it failed of itself.
    void ShowAd(AdType adType, PlacementNames placementName);
    void RequestAd(AdType adType, PlacementNames placement);
    // Logs a warning whenever it answers false, so do not ask every frame.
    bool IsAdAvailable(AdType adType) const;
    // Whether a show at that placement would find an ad to put on screen now. It logs nothing.
    bool IsAdReady(AdType adType, PlacementNames placementName) const;
    void HideAd(AdType adType);
    void DestroyAd(AdType adType);

    // What a panel or a scene wants of the banner or the medium rectangle while it stands: the view on the screen, or
    // kept off it. A view shows while some claim wants it and none keeps it off; a banner, which shows itself as it
    // loads, needs no claim to show. So a view shared by several goes, or comes back, only with the last of them,
    // whatever order they come and go in. The claim's number releases it, once.
    using ViewClaim = std::uint64_t;
    ViewClaim ClaimView(AdType adType, bool onScreen);
    void ReleaseView(ViewClaim claim);

    void ShowSpotlightAd();
    void HideSpotlightAd();

    void ShowConsentDialogue();
    bool IsConsentRequired() const;
    std::optional<std::string> GetTCFConsentString() const;
    bool GetConsentState() const;

    // Each of these goes to the services that have started.
    void PlayButtonEvent() { GenericDesignEvent("play_btn"); }
    void ShopOpenEvent() { GenericDesignEvent("shop_open"); }
    void ShopExitEvent() { GenericDesignEvent("shop_exit"); }
    void GamePauseEvent() { GenericDesignEvent("game_paused"); }
    void GameResumeEvent() { GenericDesignEvent("game_resumed"); }
    void GenericDesignEvent(const std::string& name);
    void GenericProgressionStart(const std::string& name);
    void GenericProgressionComplete(const std::string& name);
    void GenericProgressionFail(const std::string& name);
    void ProgressionStart(const std::string& name, int index);
    void ProgressionComplete(const std::string& name, int index);
    void ProgressionFail(const std::string& name, int index);
    void ResourceAddedEvent(const std::string& currency, float amount, const std::string& resourceType,
                            const std::string& itemId);
    void ResourceSpentEvent(const std::string& currency, float amount, const std::string& resourceType,
                            const std::string& itemId);
    // The event type is a short verb, such as "show" or "fail".
    void AppOpenEvent(const std::string& eventType, const std::string& placement);
    void BannerEvent(const std::string& eventType, const std::string& placement);
    void MRECEvent(const std::string& eventType, const std::string& placement);
    void InterstitialEvent(const std::string& eventType, const std::string& placement);
    void RewardedVideoEvent(const std::string& eventType, const std::string& placement);
    void TamselAdDisplayed(const std::string& appName);
    void TamselAdClicked(const std::string& appName);
    void LevelPlayImpressionDataEvent(const platform::LevelPlayImpression& impression);
    void GoogleMobileAdsImpressionDataEvent(const platform::AdMobPaidValue& value,
                                            const platform::AdMobResponseInfo& response, const std::string& adType,
                                            const std::string& adUnitId);
    void GadsmeImpressionDataEvent(const platform::GadsmeImpression& impression);

    // Empty until the start-up has come that far.
    Ref<VT_Gadsme> _gadsme;

private:
    // The registry makes one adapter for each identity, so equal pointers are equal networks.
    using NetworkList = std::vector<IAdNetwork*>;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAppStateChanged(platform::AppState state);
    void OnSceneChanged();
    void ToggleAdLoader(bool active);

    // The start-up chain, in VantorraStartUp.cpp.
    void InitializePlugin(const Shared::Project& project);
    void InitializeAppTracking();
    Routine InitializeAnalytics();
    Routine InitializeAttribution();
    void RegisterAdNetworks();
    Routine InitializeAdMob();
    void OnAppOpenLoadSuccess();
    void OnAppOpenLoadFailed();
    void OnAppOpenClosedEvent();
    void StopAwaitingAppOpenLoad();
    void ProceedPastAppOpen();
    Routine InitializeAdNetworks();
    void RetryFailedNetworks(int networkIndex);
    Routine InitializeFailedAdNetworks(int networkIndex, double delay);
    void RequestAdsOnInitialize(IAdNetwork* network);
    void OnNetworkStarted(IAdNetwork& network, const std::string& message);
    void OnNetworkFailed(IAdNetwork& network, const std::string& message);
    void RegisterNetwork(IAdNetwork& network) { AddOnce(adNetworks, network); }
    void RegisterInitializedNetwork(IAdNetwork& network);
    void RegisterFailedNetwork(IAdNetwork& network) { AddOnce(failedNetworks, network); }
    void DeregisterNetwork(IAdNetwork& network);
    static IAdNetwork* Find(const NetworkList& list, Networks id);
    static void AddOnce(NetworkList& list, IAdNetwork& network);

    // Loading and showing, in VantorraServing.cpp. Delays are in real seconds.
    static bool CanServeAd(AdType adType);
    // Whether a hide of the format has been asked for since that show was. Such a show is dropped, with a log line.
    bool IsOverruled(AdType adType, std::uint64_t show) const;
    // Whether a full-screen ad has come on screen since that show of a full-screen ad was asked for. Such a show fails.
    bool IsOutdone(AdType adType, PlacementNames placementName, std::uint64_t show) const;
    Routine RequestAdFromNetwork(AdType adType, IAdNetwork* network, double delay);
    void OnLoadOutcome(AdType adType, IAdNetwork& network, double delay, bool success, const std::string& message);
    Routine ShowAdDelayed(AdType adType, PlacementNames placementName, double delay);
    IAdNetwork* ChooseNetwork(AdType adType, Networks placementNetwork) const;
    IAdNetwork* PickNetworkByPriority(AdType adType) const;
    void OnShowOutcome(AdType adType, IAdNetwork& network, AdEventType eventType, const std::string& message);
    void RequestReplacement(AdType adType, IAdNetwork& network, double delay);
    void ReplaceStaleAds(AdType adType);
    void Cover(AdType adType, const IAdNetwork& network);
    void Uncover(AdType adType, const IAdNetwork& network);
    bool IsCoveredByAnother(AdType adType, const IAdNetwork& network) const;
    // Whether the claims want the view on the screen.
    bool IsWanted(AdType adType) const;
    void FollowClaims(AdType adType, bool wasWanted);
    Routine ResumeBackgroundAds();
    AdState GetAdState(AdType adType) const;
    NetworkList Holders(AdType adType) const;
    NetworkList ReadyHolders(AdType adType) const;

    // In VantorraAnalytics.cpp.
    template <class... Params, class... Args>
    void Report(void (AnalyticsService::*event)(Params...), const Args&... args);

    Transient<std::vector<std::unique_ptr<IAdNetwork>>> adapters;
    NetworkList adNetworks;           // Registered and not yet started.
    NetworkList initializedNetworks;  // In the order in which they started.
    NetworkList failedNetworks;
    // The networks that hold an ad of each format, in the order in which they loaded it.
    std::map<AdType, NetworkList> loadedAds;
    // The delay of the request that brought each network's ad of each format, in real seconds.
    std::map<std::pair<AdType, const IAdNetwork*>, double> loadDelays;
    // Each show and hide asked for takes the next number, so that a hide wins over every show of its format that was
    // asked for before it, however long that show is still to wait. Ordinals, not times: a frame may hold several.
    struct Wishes {
        std::uint64_t lastShow = 0, lastHide = 0;
    };
    std::map<AdType, Wishes> wishes;
    std::uint64_t wishesAsked = 0;
    // A full-screen ad coming on screen takes a number too, so that it wins over every show of one asked for before.
    std::uint64_t lastFullScreenShown = 0;

    // The claims on views that stand, by their numbers.
    struct Claim {
        AdType adType;
        bool onScreen;
    };
    std::map<ViewClaim, Claim> viewClaims;
    ViewClaim claimsMade = 0;
    // What each full-screen ad on screen took away as it came: the app-open ad lays the loader over the game and takes
    // the banner's place. However that ad ends, closed or failed to show, it is given back.
    struct TakenByCover {
        bool loader = false;
        std::optional<ViewClaim> banner;
    };
    std::map<std::pair<AdType, const IAdNetwork*>, TakenByCover> covers;

    std::shared_ptr<VT_PrivacyConsent> _privacyConsent;
    Ref<VT_GameAnalytics> _gameAnalytics;
    Ref<VT_Firebase> _firebase;
    Ref<VT_Tenjin> _tenjin;
    Ref<VT_DoveduRuv> _DoveduRuv;
    Ref<Object> adLoader;
    TimeHold loaderHold;
    Job retryRoutine;

    bool isInitiated = false, isInitialized = false;
    // A failed consent step ends the start-up for the run, even if the form loads later on.
    bool privacyFlowFailed = false;
    // The chance of an app-open ad at start-up has been used, or is gone with the first scene.
    bool appOpenShownAtfirstStart = false;
    bool pauseBackgroundAds = false;
};

}  // namespace TamselGames::Vantorra
