/*
 * Sends analytics events to Firebase and, when the settings choose it as the source, fetches the
 * remote tuning from it. The start is a chain of callbacks: the dependency check leads to the
 * defaults, then the fetch, then the activation, and the activated JSON goes to VT_RemoteConfig.
 * Each step begins in the callback of the one before, and a failure ends the chain with the tuning
 * as it was. The event methods are independent of that chain and write straight to the SDK.
 */
#include "mediation/services/VT_Firebase.h"

#include "mediation/services/VTSettings.h"
#include "mediation/services/VT_RemoteConfig.h"
#include "platform/analytics/FirebaseSdk.h"

namespace TamselGames::Vantorra {
namespace {

using platform::FirebaseSdk;
using Shared::kMediationLog;
using TaskState = FirebaseSdk::TaskResult::State;

constexpr const char* kRemoteDataKey = "remote_data";
// One hour, 3600 seconds. A fetch within that time of the last successful one is answered from
// Firebase's cache, so a change on the server can take that long to arrive.
constexpr double kFetchCacheSeconds = 60 * 60;

FirebaseSdk& Sdk() { return FirebaseSdk::Current(); }

void LogFault(std::string_view step, const FirebaseSdk::TaskResult& task) {
    kMediationLog.Error("{} encountered an error.", step);
    kMediationLog.Error("{}", task.fault);
}

// A faulted task is logged and then leaves at the second check, as does a canceled one, which logs
// nothing.
void ActivateComplete(const FirebaseSdk::TaskResult& task) {
    if (task.state == TaskState::Faulted) LogFault("ActivateAsync", task);
    if (task.state != TaskState::Completed) return;
    kMediationLog.Info("Remote data loaded and ready for use");
    // Read after activation, because Firebase keeps fetched values aside until they are activated.
    const std::string json = Sdk().Value(kRemoteDataKey);
    if (json.empty()) return kMediationLog.Warning("Remote data is empty or null.");
    if (const Ref<VT_RemoteConfig> tuning = VT_RemoteConfig::Instance()) tuning->Receive(json);
}

// The task's own state is checked before the fetch status, since a task can complete although the
// fetch did not succeed. Activation is reached only when both are good.
void FetchComplete(const FirebaseSdk::TaskResult& task) {
    if (task.state == TaskState::Faulted) {
        LogFault("Fetch", task);
    } else if (task.state == TaskState::Canceled) {
        kMediationLog.Error("Fetch was canceled.");
    } else if (Sdk().LastFetchStatus() != FirebaseSdk::FetchStatus::Success) {
        kMediationLog.Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", NameOf(Sdk().LastFetchStatus()));
    } else {
        Sdk().Activate(ActivateComplete);
    }
}

void FetchDataAsync() {
    kMediationLog.Info("Fetching Firebase remote config data...");
    Sdk().Fetch(kFetchCacheSeconds, FetchComplete);
}

void InitializeFirebaseRemoteConfig() {
    kMediationLog.Info("Setting default values for Firebase remote config");
    // The default is the tuning now in force, written as JSON. If the server has no value for the
    // key, Firebase returns this text and receiving it brings back the same tuning. The fetch is
    // passed as the callback, so it starts once the defaults are set.
    Sdk().SetDefaults({{kRemoteDataKey, Json::Write(VT_RemoteConfig::InForce())}}, FetchDataAsync);
}

// The amount must be in dollars, as the currency is fixed to USD and nothing is converted.
void SendRevenue(const std::string& adPlatform, const std::string& source, const std::string& unitName,
                 const std::string& format, double dollars) {
    Sdk().LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                     {"ad_source", source},
                                     {"ad_unit_name", unitName},
                                     {"ad_format", format},
                                     {"currency", "USD"},
                                     {"value", dollars}});
}

}  // namespace

void VT_Firebase::Initialize() {
    Send("app_start");
    kMediationLog.Info("Initializing Firebase");
    // The callback captures this, so the component must still exist when the check answers. Any
    // status but Available leaves before isInitialized is set and before remote config is started.
    Sdk().CheckAndFixDependencies([this](FirebaseSdk::DependencyStatus status) {
        if (status != FirebaseSdk::DependencyStatus::Available) {
            return kMediationLog.Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        }
        Sdk().SetUncaughtExceptionsFatal(false);
        isInitialized = true;
        kMediationLog.Info("Firebase Initialized");
        const VTSettings& settings = VTSettings::Instance();
        // With NIMBRA as the source the tuning comes with the server's configuration in
        // VTSettingsHelper, and nothing is fetched here.
        if (settings.remoteConfig && settings.remoteNetwork == Shared::RemoteNetworks::FIREBASE) {
            InitializeFirebaseRemoteConfig();
        }
    });
}

void VT_Firebase::ResourceEvent(Flow flow, const Resource& resource) {
    const bool gained = flow == Flow::Source;
    // The item id is the parameter's name and the amount its value: spending 50 on "hint" logs
    // spend_virtual_currency with hint = 50. Currency and resource type are not sent.
    Sdk().LogEvent(gained ? "earn_virtual_currency" : "spend_virtual_currency",
                   {{resource.itemId, double{resource.amount}}});
    kMediationLog.Info("Firebase: Resource {} Event -> Item Id : {} | Amount : {}", gained ? "Gained" : "Spent",
                       resource.itemId, resource.amount);
}

void VT_Firebase::TamselAdDisplayed(const std::string& appName) {
    Sdk().LogEvent("ad_impression", {{"tamselad_impression", appName}});
    kMediationLog.Info("Firebase: DoveduRuv Display Event -> App Name : {}", appName);
}

void VT_Firebase::TamselAdClicked(const std::string& appName) {
    Sdk().LogEvent("ad_impression", {{"tamselad_click", appName}});
    kMediationLog.Info("Firebase: DoveduRuv Click Event -> App Name : {}", appName);
}

void VT_Firebase::LevelPlayImpressionDataEvent(const platform::LevelPlayImpression& impression) {
    // An impression without a revenue is neither sent nor logged. A revenue of zero is present and
    // is sent.
    if (!impression.revenue) return;
    SendRevenue("ironSource", impression.adNetwork, impression.instanceName, impression.adUnit, *impression.revenue);
    kMediationLog.Info("[Firebase] : Impression Data Event -> LevelPlay impression data reported : {}",
                       Json::Write(impression));
}

void VT_Firebase::GadsmeImpressionDataEvent(const platform::GadsmeImpression& impression) {
    SendRevenue("gadsme", impression.gameId, impression.placementId, impression.lineItemType, impression.netRevenue);
    kMediationLog.Info("[Firebase] : Impression Data Event -> Gadsme Impression Data : {}", Json::Write(impression));
}

// Serves the log line alone. AppOpen and MREC are put down to AdMob and the other formats to
// "Mediation": a banner's "show" gives "show Event -> Ad Network : Mediation".
std::string VT_Firebase::DescribeAd(Format format, const std::string& eventType) const {
    const bool isAdMob = format == Format::AppOpen || format == Format::MREC;
    return fmt::format("{} Event -> Ad Network : {}", eventType, isAdMob ? "AdMob" : "Mediation");
}

void VT_Firebase::Send(const std::string& name) { Sdk().LogEvent(name, {}); }

void VT_Firebase::SendProgression(Stage stage, const std::string& name, int index) {
    // Complete and Fail both become level_end. The name is the parameter and the index its value,
    // so completing "world" 3 sends level_end with world = 3.
    Sdk().LogEvent(stage == Stage::Start ? "level_start" : "level_end", {{name, std::int64_t{index}}});
}

}  // namespace TamselGames::Vantorra
