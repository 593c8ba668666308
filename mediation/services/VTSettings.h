#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mediation/AdTypes.h"
#include "mediation/services/NetworkIds.h"
#include "shared/SharedUtils.h"

namespace TamselGames::Vantorra {

// What the mediation knows before it talks to a network: read from the resources on first use, overridden by the kit
// and by the server, and never saved.
struct VTSettings {
    static constexpr std::string_view kResourcePath = "TamselGames/Vantorra/VTSettings";
    static constexpr std::string_view VT_Version = "9.0";

    // A new object's values stand in when the resource is missing or cannot be read.
    static VTSettings& Instance();

    // These are read and written: VTSettings::Platform() = Platforms::Apple.
    static Shared::Brands& Brand() { return Instance().brand; }
    static Shared::Platforms& Platform() { return Instance().platform; }
    static bool& TestMode() { return Instance().testMode; }
    static bool& Logs() { return Instance().logs; }
    static bool& TestSuite() { return Instance().testSuite; }
    static bool& Validation() { return Instance().validation; }
    static std::string& UserSignature() { return Instance().userSignature; }
    static BannerPositions& BannerPosition() { return Instance().bannerPosition; }
    static MRECPositions& MRECPosition() { return Instance().mrecPosition; }

    static bool GetAppOpen() { return Instance().AppOpen; }
    static bool GetBanner() { return Instance().Banner; }
    static bool GetMediumRectangle() { return Instance().MediumRectangle; }
    static bool GetInterstitial() { return Instance().Interstitial; }
    static bool GetRewardedVideo() { return Instance().RewardedVideo; }
    static bool GetRewardedInterstitial() { return Instance().RewardedInterstitial; }
    static bool GetNativeOverlay() { return Instance().NativeOverlay; }
    static bool GetAutoRequestAds() { return Instance().AutoRequestAds; }
    static bool IsChildDirected() { return Instance().childDirected; }
    static float GetAdDelay() { return Instance().adDelay; }
    static const std::vector<Networks>& GetNetworkPriority() { return Instance().networkPriority; }

    // Of the running platform, if it has any.
    static std::optional<LevelPlayIDs> GetLevelPlayIDs();
    static std::optional<AdMobIDs> GetAdMobIds();
    static std::optional<std::string> GetTenjinSDKKey();
    static std::optional<LevelPlayIDs> GetLevelPlayTestIds();
    static std::optional<AdMobIDs> GetAdMobTestIds();

    static void SetProjectData(const std::optional<Shared::Project>& project);
    // The first of that name, in any letter case.
    static std::optional<Shared::AdPlacement> GetPlacementDataByName(PlacementNames name);
    static void SetMediationDataConfig();

    // The switch is the kit's, which hands down a way to read it. Until it has, advertisements are on.
    static void SetAdvertisementsSwitch(std::function<bool()> isOn);
    static bool IsAdvertisementsEnabled();

    // Where a platform's ids are kept. Null for a platform that has none.
    LevelPlayIDs* LevelPlayIDsOf(Shared::Platforms store);
    AdMobIDs* AdMobIDsOf(Shared::Platforms store);
    GameAnalyticsIDs* GameAnalyticsIDsOf(Shared::Platforms store);
    std::string* TenjinSDKKeyOf(Shared::Platforms store);

    // For tooling, which defines one build symbol for each service's folder and edits the fields through these.
    struct SdkDefine {
        std::string DirectoryPath, DefineSymbol;
    };
    std::vector<Networks>& NetworkPriority() { return networkPriority; }
    BannerSizes& BannerSize() { return bannerSize; }
    LevelPlayIDs& LevelPlayAdUnits_Google() { return levelPlayIDs_Google; }
    LevelPlayIDs& LevelPlayAdUnits_Amazon() { return levelPlayIDs_Amazon; }
    LevelPlayIDs& LevelPlayAdUnits_Apple() { return levelPlayIDs_Apple; }
    AdMobIDs& AdmobIDs_Google() { return admobIDs_Google; }
    AdMobIDs& AdmobIDs_Amazon() { return admobIDs_Amazon; }
    AdMobIDs& AdmobIDs_Apple() { return admobIDs_Apple; }
    GameAnalyticsIDs& GameAnalyticsIDs_Google() { return gameAnalyticsIDs_Google; }
    GameAnalyticsIDs& GameAnalyticsIDs_Amazon() { return gameAnalyticsIDs_Amazon; }
    GameAnalyticsIDs& GameAnalyticsIDs_Apple() { return gameAnalyticsIDs_Apple; }
    std::string& GadsmeAPIKey() { return gadsmeAPIKey; }
    std::string& TenjinSDKKey_Google() { return tenjinSDKKey_Google; }
    std::string& TenjinSDKKey_Apple() { return tenjinSDKKey_Apple; }
    bool& RemoteConfig() { return remoteConfig; }
    Shared::RemoteNetworks& RemoteNetwork() { return remoteNetwork; }
    // Tooling calls these two, and they have nothing to do.
    void GetMediationKeys() {}
    void ResetVT() {}

    float adDelay = 0.5f;
    bool enablePlugin = false;
    std::string userSignature, bundleIdentifier;
    std::string consentPublisherCode;
    Shared::Brands brand{};
    Shared::Platforms platform = Shared::Platforms::Google;
    Shared::Project projectData;

    LevelPlayIDs levelPlayIDs_Google, levelPlayIDs_Amazon, levelPlayIDs_Apple;
    std::string gadsmeAPIKey;
    AdMobIDs admobIDs_Google, admobIDs_Amazon, admobIDs_Apple;
    GameAnalyticsIDs gameAnalyticsIDs_Google, gameAnalyticsIDs_Amazon, gameAnalyticsIDs_Apple;
    std::string tenjinSDKKey_Google, tenjinSDKKey_Apple;
    std::vector<Networks> networkPriority;

    bool remoteConfig = false;
    Shared::RemoteNetworks remoteNetwork = Shared::RemoteNetworks::NIMBRA;

    // Which formats a network is asked for when it has started.
    bool AppOpen = true, Banner = true, MediumRectangle = true, Interstitial = true, RewardedVideo = true;
    bool RewardedInterstitial = false, NativeOverlay = false;
    bool AutoRequestAds = true;

    BannerSizes bannerSize = BannerSizes::SMART;
    BannerPositions bannerPosition = BannerPositions::TOP;
    MRECPositions mrecPosition = MRECPositions::BOTTOMLEFT;

    bool childDirected = false, logs = false, validation = false, testMode = false, testSuite = false;

    JSON_MEMBERS(adDelay, enablePlugin, userSignature, bundleIdentifier, consentPublisherCode, brand, platform,
                 projectData, levelPlayIDs_Google, levelPlayIDs_Amazon, levelPlayIDs_Apple, gadsmeAPIKey,
                 admobIDs_Google, admobIDs_Amazon, admobIDs_Apple, gameAnalyticsIDs_Google, gameAnalyticsIDs_Amazon,
                 gameAnalyticsIDs_Apple, tenjinSDKKey_Google, tenjinSDKKey_Apple, networkPriority, remoteConfig,
                 remoteNetwork, AppOpen, Banner, MediumRectangle, Interstitial, RewardedVideo, RewardedInterstitial,
                 NativeOverlay, AutoRequestAds, bannerSize, bannerPosition, mrecPosition, childDirected, logs,
                 validation, testMode, testSuite)
};

}  // namespace TamselGames::Vantorra
