/*
 * Copies the server's configuration into the one VTSettings object. SetMediationData walks the
 * list and hands each entry of a known store to ApplyPlatformConfig, which stores the ids under
 * that store whether or not it is the running one. Priority, layout and remote tuning have a
 * single place in the settings, so they are taken from the running platform's entry alone. The
 * running platform must therefore be set before the list is applied.
 */
#include "mediation/services/VTSettingsHelper.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "mediation/services/VTSettings.h"
#include "mediation/services/VT_RemoteConfig.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace TamselGames::Vantorra::VTSettingsHelper {
namespace {

using namespace Shared;

struct Lists {
    // Made in place, so it starts as a list with no campaigns and not as an absent list.
    std::optional<std::vector<CampaignData>> campaigns{std::in_place};
    std::vector<AdConfig> adConfigs;
};

// Cuts the end first, then the start: "  ab " becomes "  ab" and then "ab". For blank text
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is erased.
std::string Trimmed(std::string text) {
    constexpr const char* kBlanks = " \t\n\v\f\r";
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

void ApplyToRunningPlatform(const ConfigData& data) {
    VTSettings& settings = VTSettings::Instance();
    // The priority arrives as JSON text inside the configuration. The outer optional is empty when
    // the text cannot be read, the inner one when it reads as null; either way the former order
    // stays and the error is logged.
    const auto priority = Json::Read<std::optional<std::vector<Networks>>>(data.NetworkPriority);
    if (priority && *priority) {
        settings.networkPriority = **priority;
    } else {
        kMediationLog.Error("Network priority could not be read: {}", data.NetworkPriority);
    }

    settings.bannerSize = static_cast<BannerSizes>(data.BannerSize);
    settings.bannerPosition = static_cast<BannerPositions>(data.BannerPosition);
    // The backend counts these from 0, and the banner's from 1. Unsigned, so that no number can overflow.
    settings.mrecPosition = static_cast<MRECPositions>(data.MRECPosition + 1u);

    // The text sent with the configuration is used when remote config is on and NIMBRA is its
    // source. With FIREBASE as the source VT_Firebase fetches the tuning itself, so the two do not
    // overwrite each other.
    if (!settings.remoteConfig || settings.remoteNetwork != RemoteNetworks::NIMBRA || !data.RemoteConfig) return;
    const Ref<VT_RemoteConfig> tuning = VT_RemoteConfig::Instance();
    // Logged as updated just when there is an instance and it accepts the text.
    if (tuning && tuning->Receive(*data.RemoteConfig)) {
        kMediationLog.Info("Remote config data updated with: {}", *data.RemoteConfig);
    }
}

}  // namespace

std::optional<std::vector<CampaignData>>& _campaigns() { return PerRun<Lists>().campaigns; }

std::vector<AdConfig>& _adconfigs() { return PerRun<Lists>().adConfigs; }

void OverrideProjectData(const std::optional<ProjectConfig>& config) {
    // Without a project configuration the test mode and the logs keep their values.
    if (!config) return;
    VTSettings::TestMode() = config->IsTestAdsEnabled;
    VTSettings::Logs() = config->IsLogsEnabled;
}

void SetMediationData(const std::optional<std::vector<AdConfig>>& configs) {
    for (const AdConfig& config : configs ? *configs : _adconfigs()) {
        // An entry whose platform name does not parse is passed over without a log line, and so is
        // one for UDP. The others are applied in list order, so a later entry for the same store
        // replaces the ids of an earlier one.
        const std::optional<Platforms> store = ParseEnum<Platforms>(config.Platform);
        if (store && store != Platforms::UDP) ApplyPlatformConfig(config, config.AdIds, *store);
    }
}

void ApplyPlatformConfig(const AdConfig& config, const std::optional<AdIds>& adIds, Platforms store) {
    // Either part missing drops the whole entry: without ConfigData its ids are not stored either.
    if (!adIds) return kMediationLog.Warning("Config or AdIds is null — skipping platform config");
    if (!config.ConfigData) return kMediationLog.Info("Config Data does not exist for platform ({})", NameOf(store));

    const AdIds& ids = *adIds;
    // One key serves all platforms: the last entry that has one wins.
    if (!ids.GadsmeAPIKey.empty()) VTSettings::Instance().gadsmeAPIKey = ids.GadsmeAPIKey;
    kMediationLog.Info("Overriding {} config data with: NetworkPriority({})", NameOf(store),
                       config.ConfigData->NetworkPriority);
    SetLevelPlayIds(store, ids);
    SetAdMobIds(store, ids);
    SetGameAnalyticsIds(store, ids);
    SetTenjinIds(store, ids);
    // Last, so the ids are already in place when the tuning is received.
    if (store == VTSettings::Platform()) ApplyToRunningPlatform(*config.ConfigData);
}

void SetLevelPlayIds(Platforms store, const AdIds& ids) {
    LevelPlayIDs* stored = VTSettings::Instance().LevelPlayIDsOf(store);
    // Null means that the settings have no field for this store, so there is nothing to write. The
    // other setters handle it alike.
    if (!stored) return;
    stored->AppKey = Trimmed(ids.ISKey);
    // Filled by position, so the order must stay that of LevelPlayAdUnits: banner, MREC,
    // interstitial, rewarded.
    stored->AdUnits_Primary = {Trimmed(ids.ISBannerIdPrimary), Trimmed(ids.ISMrecIdPrimary),
                               Trimmed(ids.ISInterstitialIdPrimary), Trimmed(ids.ISRewardedIdPrimary)};
    stored->AdUnits_Secondary = {Trimmed(ids.ISBannerIdSecondary), Trimmed(ids.ISMrecIdSecondary),
                                 Trimmed(ids.ISInterstitialIdSecondary), Trimmed(ids.ISRewardedIdSecondary)};
}

void SetAdMobIds(Platforms store, const AdIds& ids) {
    AdMobIDs* stored = VTSettings::Instance().AdMobIDsOf(store);
    if (!stored) return;
    stored->AppId = Trimmed(ids.AdmobAppId);
    stored->AdUnits = {.BannerId = Trimmed(ids.AdmobBannerId),
                       .InterstitialId = Trimmed(ids.AdmobInterstitialid),
                       .RewardedId = Trimmed(ids.AdmobRewardedid),
                       .MrecId = Trimmed(ids.AdmobMrecid),
                       .AppOpenId = Trimmed(ids.AdmobAppOpenid),
                       .RewardedInterstitialId = Trimmed(ids.AdmobRewardedInterid),
                       .NativeOverlayId = Trimmed(ids.AdmobNativeid)};
}

void SetGameAnalyticsIds(Platforms store, const AdIds& ids) {
    GameAnalyticsIDs* stored = VTSettings::Instance().GameAnalyticsIDsOf(store);
    if (!stored) return;
    *stored = {Trimmed(ids.GAGameKey), Trimmed(ids.GASecretKey)};

    using enum platform::GameAnalyticsSdk::System;
    // The GameAnalytics SDK reads its keys from its own settings, so they are written there as
    // well as into VTSettings.
    platform::GameAnalyticsSdk::Settings& sdk = platform::GameAnalyticsSdk::Current().settings;
    sdk.basicInspector = sdk.useAppBuildNumber = true;
    // An entry's index is its Platforms value.
    if (sdk.platforms.size() < 3) sdk.platforms = {{Android}, {Ios}, {Android}};
    // A list of three or more entries is kept as it is and just this store's keys change, so
    // applying one store leaves the keys of the others alone.
    auto& entry = sdk.platforms[static_cast<std::size_t>(store)];
    entry.gameKey = stored->GameKey;
    entry.secretKey = stored->SecretKey;
}

void SetTenjinIds(Platforms store, const AdIds& ids) {
    // Amazon has no Tenjin field, so its entry changes nothing here.
    if (std::string* stored = VTSettings::Instance().TenjinSDKKeyOf(store)) *stored = ids.TenjinSDKKey;
}

}  // namespace TamselGames::Vantorra::VTSettingsHelper
