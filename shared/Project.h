/*
 * Holds the backend's description of an app as plain data, with Project at the root and the other
 * structs nested in it as single parts or lists. Each struct names its fields in JSON_MEMBERS,
 * which ties them to the JSON. Parts that may be absent are optional, so code that reads them has
 * to check first; the other fields start from plain defaults.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "shared/SharedEnums.h"

// An app as the backend describes it. The members' names are the keys of its JSON, odd spellings included.
namespace TamselGames::Shared {

struct ProjectConfig {
    bool IsTestAdsEnabled = false;
    bool IsShowAdsEnabled = false;
    bool IsShowCrossPromoEnabled = false;
    bool IsLogsEnabled = false;
    bool IsUniversalCampaignPoolActive = false;
    int CampaignTypeToRunInProject = 0;

    // A new field has to be added to this list as well as declared. Renaming one changes the key
    // it is read from and written to.
    JSON_MEMBERS(IsTestAdsEnabled, IsShowAdsEnabled, IsShowCrossPromoEnabled, IsLogsEnabled,
                 IsUniversalCampaignPoolActive, CampaignTypeToRunInProject)
};

struct AdPlacement {
    bool IsEnabled = false;
    std::string PlacementName;  // Of a PlacementNames member.
    int PlacementNetwork = 0;   // A Networks value.

    JSON_MEMBERS(IsEnabled, PlacementName, PlacementNetwork)
};

struct ConfigData {
    float AdTimer = 0;
    // JSON inside a JSON string: reading ConfigData yields only the text, which then has to be
    // parsed on its own. The same goes for RemoteConfig.
    std::string NetworkPriority;  // JSON text: a list of Networks values, the preferred one first.
    int BannerSize = 0;
    int BannerPosition = 0;
    int MRECPosition = 0;
    std::optional<std::string> RemoteConfig;  // JSON text: the remote tuning values.

    JSON_MEMBERS(AdTimer, NetworkPriority, BannerSize, BannerPosition, MRECPosition, RemoteConfig)
};

struct AdIds {
    std::string ISKey;
    // The primary and the secondary set hold the same four formats in the same order.
    std::string ISBannerIdPrimary, ISMrecIdPrimary, ISInterstitialIdPrimary, ISRewardedIdPrimary;
    std::string ISBannerIdSecondary, ISMrecIdSecondary, ISInterstitialIdSecondary, ISRewardedIdSecondary;
    std::string AdmobAppId, AdmobAppOpenid, AdmobBannerId, AdmobMrecid, AdmobNativeid;
    std::string AdmobInterstitialid, AdmobRewardedid, AdmobRewardedInterid;
    std::string FacebookAppId, GAGameKey, GASecretKey, GadsmeAPIKey, TenjinSDKKey;

    JSON_MEMBERS(ISKey, ISBannerIdPrimary, ISMrecIdPrimary, ISInterstitialIdPrimary, ISRewardedIdPrimary,
                 ISBannerIdSecondary, ISMrecIdSecondary, ISInterstitialIdSecondary, ISRewardedIdSecondary, AdmobAppId,
                 AdmobAppOpenid, AdmobBannerId, AdmobMrecid, AdmobNativeid, AdmobInterstitialid, AdmobRewardedid,
                 AdmobRewardedInterid, FacebookAppId, GAGameKey, GASecretKey, GadsmeAPIKey, TenjinSDKKey)
};

struct AdConfig {
    std::string Platform;  // "Google", "Apple" or "Amazon".
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct. AdIds below and ProjectConfig in Project need this too.
    std::optional<Shared::ConfigData> ConfigData;
    std::optional<Shared::AdIds> AdIds;

    JSON_MEMBERS(Platform, ConfigData, AdIds)
};

// For JSON that carries the list of configurations alone, under the same key as in Project.
struct AdConfigsData {
    std::optional<std::vector<AdConfig>> AdConfigs;

    JSON_MEMBERS(AdConfigs)
};

// Another app to promote.
struct CampaignData {
    int ProjectId = 0;
    std::string ProjectName;
    std::string DownloadURL;
    std::string VideoURL;

    JSON_MEMBERS(ProjectId, ProjectName, DownloadURL, VideoURL)
};

// Each part can be missing by itself. For the lists, a missing one is nullopt and differs from one
// that is present with no elements.
struct Project {
    std::optional<Shared::ProjectConfig> ProjectConfig;
    std::optional<std::vector<AdPlacement>> AdPlacements;
    std::optional<std::vector<AdConfig>> AdConfigs;
    std::optional<std::vector<CampaignData>> CampaignsData;

    JSON_MEMBERS(ProjectConfig, AdPlacements, AdConfigs, CampaignsData)
};

}  // namespace TamselGames::Shared
