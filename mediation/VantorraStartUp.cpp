/*
 * Brings up advertising in steps: the consent form, the settings, the tracking prompt and
 * analytics, then the ad networks with AdMob ahead of the rest. Callbacks and routines link the
 * steps, so a method here may return long before its work is done. A network waits in adNetworks,
 * goes to initializedNetworks once it has started, and after a failed start is kept in
 * failedNetworks for further tries. Events of the hub tell when the start-up app-open ad is over
 * and the other networks may begin.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "mediation/Spelling.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"
#include "mediation/crosspromo/VT_DoveduRuv.h"
#include "mediation/networks/VT_AdMob.h"
#include "mediation/networks/VT_LevelPlay.h"
#include "mediation/services/VTSettings.h"
#include "mediation/services/VTSettingsHelper.h"
#include "mediation/services/VT_AppTracking.h"
#include "mediation/services/VT_Firebase.h"
#include "mediation/services/VT_GameAnalytics.h"
#include "mediation/services/VT_PrivacyConsent.h"
#include "mediation/services/VT_Tenjin.h"

namespace TamselGames::Vantorra {
namespace {

using namespace Shared;
using VantorraEvents::RaiseNetworkInitializeEvent;
using VantorraEvents::RaisePluginInitializeEvent;

constexpr double kNetworkRetrySeconds = 30;

// What a network is asked for once it has started, and after how many real seconds.
struct FirstRequest {
    AdType adType;
    // A function and not a value, so that the setting is read when the network has started, after
    // InitializePlugin has put the project's own data in place.
    bool (*isWanted)();
    // Also the base of the retries: after 0.5 seconds a failed load is asked for again after 5,
    // since twice 0.5 is below the shortest retry, and then after 10, 20, 40 and at last 60
    // seconds.
    double delay;
};

// AppOpen has no entry, because InitializeAdMob requests it by itself.
constexpr FirstRequest kFirstRequests[] = {
    {AdType::Banner, VTSettings::GetBanner, 1},
    {AdType::MediumRectangle, VTSettings::GetMediumRectangle, 1},
    {AdType::Interstitial, VTSettings::GetInterstitial, 0.5},
    {AdType::RewardedVideo, VTSettings::GetRewardedVideo, 0.5},
    {AdType::RewardedInterstitial, VTSettings::GetRewardedInterstitial, 0.5},
    {AdType::NativeOverlay, VTSettings::GetNativeOverlay, 0.5},
};

// Each LevelPlay id gets an adapter of its own. An id without a case, such as AUTO, gives null,
// and RegisterAdNetworks then skips it.
std::unique_ptr<IAdNetwork> MakeAdapter(Networks id) {
    switch (id) {
        case Networks::ADMOB: return std::make_unique<VT_AdMob>();
        case Networks::LEVELPLAY_PRIMARY:
        case Networks::LEVELPLAY_SECONDARY: return std::make_unique<VT_LevelPlay>();
        default: return nullptr;
    }
}

// When the facade already has the service, nothing happens: it is not initialized again, and kept
// stays as it was. This lets InitializeAdNetworks call it on every turn of its loop.
template <class Service>
void StartOnce(Object& facade, Ref<Service>& kept) {
    if (facade.Get<Service>()) return;
    kept = facade.Add<Service>();
    kept->Initialize();
}

}  // namespace

void Vantorra::Initialize(const std::optional<ProjectConfig>& projectConfig,
                          const std::optional<std::vector<AdConfig>>& adConfig,
                          const std::optional<std::vector<CampaignData>>& campaignData) {
    // A failed privacy flow leaves this set, so a later call does not open the form again.
    if (isInitiated) return;
    isInitiated = true;
    Time::SetScale(1);
    kMediationLog.Info("Initializing CMP");

    const Project project{.ProjectConfig = projectConfig, .AdConfigs = adConfig, .CampaignsData = campaignData};
    _privacyConsent = std::make_shared<VT_PrivacyConsent>();
    // Success means that the form has loaded: the chain does not wait for the user's answer.
    _privacyConsent->Initialize([this, project](bool success, const std::string& message) {
        if (!success) {
            kMediationLog.Error("{}", message);
            RaisePluginInitializeEvent(false, "Privacy flow failed.");
            // A success that is reported after a failure is ignored by the test below.
            privacyFlowFailed = true;
        } else if (!isInitialized && !privacyFlowFailed) {
            kMediationLog.Info("{}", message);
            RaisePluginInitializeEvent(true, "Privacy flow completed.");
            InitializePlugin(project);
        }
    });
}

void Vantorra::InitializePlugin(const Project& project) {
    Time::SetScale(1);
    kMediationLog.Info("Initializing Plugin");
    if (const auto& config = project.ProjectConfig) {
        kMediationLog.Info("Overriding project data with: Logs({}) | TestAds({}) | NetworkAds({}) | CrossPromo({})",
                           Spelled(config->IsLogsEnabled), Spelled(config->IsTestAdsEnabled),
                           Spelled(config->IsShowAdsEnabled), Spelled(config->IsShowCrossPromoEnabled));
    }
    VTSettingsHelper::OverrideProjectData(project.ProjectConfig);
    VTSettingsHelper::_campaigns() = project.CampaignsData;

    // Without ad configs the start-up ends here: InitializeAppTracking, which leads on to
    // analytics and the networks, is not called.
    if (project.AdConfigs && !project.AdConfigs->empty()) {
        VTSettingsHelper::SetMediationData(project.AdConfigs);
        InitializeAppTracking();
    } else {
        kMediationLog.Info("No data present on server. Reverting to default settings !");
    }
    // Set with or without ad configs, so that a second success from the consent form does not run
    // the plugin again.
    isInitialized = true;
}

void Vantorra::InitializeAppTracking() {
    kMediationLog.Info("Initializing AppTracking");
    Object& prompt = Owner().AddChild("AppTracking");
    // The steps after the prompt do not hang on this callback, so they start whatever the answer
    // is. It captures nothing, and so needs neither the prompt nor this object when it runs.
    prompt.Add<VT_AppTracking>().Initialize([](int value, const std::string& message) {
        Time::SetScale(1);
        kMediationLog.Info("AppTracking Initialized with value: {} ({})", value, message);
    });
    prompt.Destroy();

    StartRoutine(InitializeAnalytics());
    // Runs at once, while InitializeAdMob first waits for the end of the frame and so finds the
    // adapters registered.
    RegisterAdNetworks();
    StartRoutine(InitializeAdMob());
    StartRoutine(InitializeAttribution());
}

// The waits spread the services over several frames, one to a frame.
Routine Vantorra::InitializeAnalytics() {
    co_await EndOfFrame();
    kMediationLog.Info("Initializing Analytics");
    StartOnce(Owner(), _gameAnalytics);
    co_await EndOfFrame();
    StartOnce(Owner(), _firebase);
    co_await EndOfFrame();
    if (!Owner().Get<VT_Gadsme>()) _gadsme = Owner().Add<VT_Gadsme>();
}

Routine Vantorra::InitializeAttribution() {
    co_await EndOfFrame();
    StartOnce(Owner(), _tenjin);
}

void Vantorra::RegisterAdNetworks() {
    std::vector<Networks> order = VTSettings::GetNetworkPriority();
    kMediationLog.Info("System Memory: {} MB", Host::Current().MemoryMegabytes());
    // AdMob moves to the front and the others keep their order: LEVELPLAY_PRIMARY, ADMOB,
    // LEVELPLAY_SECONDARY becomes ADMOB, LEVELPLAY_PRIMARY, LEVELPLAY_SECONDARY. Only this copy
    // changes, not the priority by which ads are chosen.
    std::stable_partition(order.begin(), order.end(), [](Networks id) { return id == Networks::ADMOB; });

    for (const Networks id : order) {
        if (Find(adNetworks, id)) continue;
        if (std::unique_ptr<IAdNetwork> adapter = MakeAdapter(id)) {
            // The id comes before the registration, because the lists are searched by it and one
            // class serves two ids.
            adapter->SetNetwork(id);
            RegisterNetwork(*adapters.emplace_back(std::move(adapter)));
        } else {
            kMediationLog.Info("No factory defined for network {}", Spelled(id));
        }
    }
}

// The other networks wait for the start-up app-open ad to close, to fail to load or to load too late. When it is
// refused, or loads and is never shown, none of these comes and only AdMob runs: that is meant.
Routine Vantorra::InitializeAdMob() {
    co_await EndOfFrame();
    IAdNetwork* adMob = Find(adNetworks, Networks::ADMOB);
    if (!adMob) {
        StartRoutine(InitializeAdNetworks());
        co_return;
    }
    kMediationLog.Info("Initializing {} Ad Network]", NameOf(adMob->Network()));
    adMob->Initialize(0, [this, adMob](bool success, const std::string& message) {
        if (!success) {
            // AdMob stays in adNetworks after a failure, so InitializeAdNetworks tries it again
            // along with the others.
            StartRoutine(InitializeAdNetworks());
            return OnNetworkFailed(*adMob, message);
        }
        // Before the request below, which would fail if initializedNetworks were still empty. It
        // also takes AdMob out of adNetworks, so that InitializeAdNetworks does not start it a
        // second time.
        OnNetworkStarted(*adMob, message);
        kMediationLog.Info("Requesting App Open ad for app startup");
        VantorraEvents::OnAppOpenLoadSuccess.Subscribe(*this, &Vantorra::OnAppOpenLoadSuccess);
        VantorraEvents::OnAppOpenLoadFailed.Subscribe(*this, &Vantorra::OnAppOpenLoadFailed);
        StartRoutine(RequestAdFromNetwork(AdType::AppOpen, adMob, 0));
    });
}

void Vantorra::OnAppOpenLoadSuccess() {
    // Later app-open loads, such as the one after a close, must not run the start-up again.
    StopAwaitingAppOpenLoad();
    if (std::exchange(appOpenShownAtfirstStart, true)) {
        kMediationLog.Info("Unable to show App Open ad because splash scene passed.");
        RequestAdsOnInitialize(Find(initializedNetworks, Networks::ADMOB));
        StartRoutine(InitializeAdNetworks());
    } else {
        kMediationLog.Info("Showing App Open ad for app startup");
        // Subscribed before the show is asked for, so that the close cannot be missed.
        VantorraEvents::OnAppOpenClosed.Subscribe(*this, &Vantorra::OnAppOpenClosedEvent);
        ShowAd(AdType::AppOpen, PlacementNames::AppOpen);
    }
}

void Vantorra::OnAppOpenLoadFailed() {
    // The failed load is retried on its own after 5 seconds. Without this, the retry's outcome
    // would start the networks once more.
    StopAwaitingAppOpenLoad();
    ProceedPastAppOpen();
    kMediationLog.Error("ADMOB First App Open ad failed to load. Proceeding with remaining network initialization");
}

void Vantorra::OnAppOpenClosedEvent() {
    // Only the first close counts; app-open ads shown later close without any effect here.
    VantorraEvents::OnAppOpenClosed.Unsubscribe(*this, &Vantorra::OnAppOpenClosedEvent);
    ProceedPastAppOpen();
}

void Vantorra::StopAwaitingAppOpenLoad() {
    VantorraEvents::OnAppOpenLoadSuccess.Unsubscribe(*this, &Vantorra::OnAppOpenLoadSuccess);
    VantorraEvents::OnAppOpenLoadFailed.Unsubscribe(*this, &Vantorra::OnAppOpenLoadFailed);
}

void Vantorra::ProceedPastAppOpen() {
    StartRoutine(InitializeAdNetworks());
    RequestAdsOnInitialize(Find(initializedNetworks, Networks::ADMOB));
}

Routine Vantorra::InitializeAdNetworks() {
    co_await EndOfFrame();
    // A copy, because a network that starts leaves adNetworks, which may happen while this loop
    // waits between two frames.
    const NetworkList startList = adNetworks;
    const int count = static_cast<int>(startList.size());
    kMediationLog.Info("Initializing ({}) Ad networks", count);

    for (int index = 0; index < count; ++index) {
        IAdNetwork* network = startList[index];
        kMediationLog.Info("Initializing {} [{} out of {} Ad Networks]", NameOf(network->Network()), index + 1, count);
        network->Initialize(index, [this, network, index](bool success, const std::string& message) {
            if (success) {
                OnNetworkStarted(*network, message);
                RequestAdsOnInitialize(network);
            } else {
                OnNetworkFailed(*network, message);
                // A failure usually comes long after this loop has ended.
                RetryFailedNetworks(index);
            }
        });
        // The next network is started a frame later, whether or not this one has answered.
        co_await EndOfFrame();
        StartOnce(Owner(), _DoveduRuv);
        RetryFailedNetworks(index);
    }
}

// One routine serves all failures. A network that fails while it runs is picked up in its next
// round, so no second routine is started.
void Vantorra::RetryFailedNetworks(int networkIndex) {
    if (failedNetworks.empty() || retryRoutine.IsRunning()) return;
    retryRoutine = StartRoutine(InitializeFailedAdNetworks(networkIndex, kNetworkRetrySeconds));
}

Routine Vantorra::InitializeFailedAdNetworks(int networkIndex, double delay) {
    // A network stays in failedNetworks until it reports success, so one that is slow to answer is
    // asked again in the next round. If the last one is asked at 30 seconds and starts at 32, the
    // round at 60 finds the list empty and the routine ends.
    do {
        co_await RealSeconds(delay);
        // Walks a copy, because a callback that comes within Initialize may change the list.
        for (IAdNetwork* network : NetworkList(failedNetworks)) {
            network->Initialize(networkIndex, [this, network](bool success, const std::string& message) {
                if (!success) return OnNetworkFailed(*network, message);
                // A network that starts this late gets no first requests: it loads only what RequestAd asks of it.
                RegisterInitializedNetwork(*network);
                RegisterNetwork(*network);
                RaiseNetworkInitializeEvent(true, network->Network(), message);
            });
        }
    } while (!failedNetworks.empty());
}

void Vantorra::RequestAdsOnInitialize(IAdNetwork* network) {
    if (!network) return kMediationLog.Warning("Trying Requesting NULL network.");
    if (!VTSettings::GetAutoRequestAds()) return;
    kMediationLog.Info("Requesting ads of {} upon initialization.", NameOf(network->Network()));
    // The routines run side by side, so the delays do not add up: every request with 0.5 goes out
    // about half a second from now, and those with 1 after a second.
    for (const auto& [adType, isWanted, delay] : kFirstRequests) {
        // ChooseNetwork shows these two from LEVELPLAY_PRIMARY alone, so the secondary is not
        // asked for them.
        if (IsBannerOrRectangle(adType) && network->Network() == Networks::LEVELPLAY_SECONDARY) continue;
        if (isWanted()) StartRoutine(RequestAdFromNetwork(adType, network, delay));
    }
}

// The lists are brought up to date before the event is raised, so that its handlers already find
// the network among the started ones. Must come before the network's first requests, because
// DeregisterNetwork drops its loaded ads.
void Vantorra::OnNetworkStarted(IAdNetwork& network, const std::string& message) {
    RegisterInitializedNetwork(network);
    DeregisterNetwork(network);
    RaiseNetworkInitializeEvent(true, network.Network(), message);
}

void Vantorra::OnNetworkFailed(IAdNetwork& network, const std::string& message) {
    kMediationLog.Error("{}", message);
    RegisterFailedNetwork(network);
    RaiseNetworkInitializeEvent(false, network.Network(), message);
}

void Vantorra::RegisterInitializedNetwork(IAdNetwork& network) {
    AddOnce(initializedNetworks, network);
    // Leaving this list is what ends the retries.
    std::erase(failedNetworks, &network);
}

void Vantorra::DeregisterNetwork(IAdNetwork& network) {
    std::erase(adNetworks, &network);
    // The entries themselves stay, perhaps with empty lists, which Holders and IsAdAvailable treat
    // like a format that never loaded.
    for (auto& [adType, holders] : loadedAds) std::erase(holders, &network);
}

IAdNetwork* Vantorra::Find(const NetworkList& list, Networks id) {
    const auto found = std::ranges::find(list, id, &IAdNetwork::Network);
    return found == list.end() ? nullptr : *found;
}

// Networks are told apart by id and not by address: a second adapter with the same id is left out,
// while the two LevelPlay adapters both fit.
void Vantorra::AddOnce(NetworkList& list, IAdNetwork& network) {
    if (!Find(list, network.Network())) list.push_back(&network);
}

}  // namespace TamselGames::Vantorra
