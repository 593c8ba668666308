#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "kit/ProjectRecords.h"

// The kit's settings: read from the resources on first use, overridden in part by the backend, and never saved.
struct LMFSettings {
    static constexpr std::string_view kResourcePath = "TamselGames/Lumenfold/LMFSettings";

    // The defaults below stand in when the resource is missing or cannot be read.
    static LMFSettings& Instance();

    static int GetProjectID() { return Instance().ProjectID; }
    static Shared::Platforms GetPlatform() { return Instance().Platform; }
    static const std::string& GetSignature() { return Instance().UserSignature; }
    static Stage GetProjectStage() { return Instance().ProjectStage; }
    static float GetFadeSpeed() { return Instance().FadeSpeed; }
    static bool EnableFadeTransition() { return Instance().FadeTransition; }
    static float GetDefaultTimeScale() { return Instance().DefaultTimeScale; }
    static float GetPauseTimeScale() { return Instance().PauseTimeScale; }
    static bool GetLockLevels() { return Instance().LockLevels; }
    static int GetPlayableLevels() { return Instance().PlayableLevels; }
    static bool GetLockPlayers() { return Instance().LockPlayers; }
    static int GetTotalPlayers() { return Instance().TotalPlayers; }
    static void SetTotalPlayers(int count) { Instance().TotalPlayers = count; }
    static bool IsAdvertisementsEnabled() { return Instance().EnableAdvertisements; }
    static bool IsCrossPromoEnabled() { return Instance().EnableCrossPromo; }

    static std::optional<ProjectInfo> GetProjectInfo() { return GetProjectInfoExplicit(GetPlatform()); }
    static std::optional<ProjectInfo> GetProjectInfoExplicit(Shared::Platforms platform);
    static Shared::Brands GetBrand() { return GetBrandExplicit(GetPlatform()); }
    static Shared::Brands GetBrandExplicit(Shared::Platforms platform);
    // Such as "1.2_14".
    static std::string GetProjectVersionAndBundle(Shared::Platforms platform);
    static std::optional<std::string> GetRateUsURL();
    static std::optional<std::string> GetMoreGamesURL();
    // The texture at "TamselGames/BrandLogo/<brand in lower case>", or null.
    static TexturePtr GetBrandLogo();
    static std::optional<AdPlacements> GetPlacementByName(Shared::PlacementNames name);

    static void OverrideProjectSettings(bool testAds, bool advertisements, bool crossPromo, bool logs);
    static void OverridePlacements(std::vector<AdPlacements> list) { Instance().AdPlacement = std::move(list); }
    // Copies these settings into the shared ones and into the mediation's.
    static void OverrideSharedData();
    static void ResetAdvertisementsData();

    // For tooling; the app runs none of these.
    static bool ValidateSignature(std::string_view signature, std::string& message);
    static void CopyGoogleSettingstoOthers();
    static void ResetAllSettings();
    // Whether a build may go ahead, and if not, why.
    static std::pair<bool, std::string> BuildPrechecks();
    // These four are the work of an editor, and mean nothing inside the app.
    static void GetIcon() {}
    static void GetSpotlightVideo() {}
    static void CreatePlacements() {}
    static void UpdatePlacements() {}

    std::string UserSignature;
    std::string GitURL, GitBranch;
    int ProjectID = 0;  // -1 is none. It keys the save file: under another id, no player's save can be read.
    Shared::Platforms Platform = Shared::Platforms::Google;
    Shared::Orientation ProjectOrientation = Shared::Orientation::Landscape;
    std::optional<ProjectInfo> ProjectData_Google, ProjectData_Apple, ProjectData_Amazon, ProjectData_UDP;
    std::string AppleID;
    TexturePtr Icon;
    std::string IconPath;

    bool EnableAdvertisements = false, EnableTestAds = false, EnableCrossPromo = false, EnableLogs = false;
    std::string RateUs_Google = "Not Fetched", RateUs_Amazon = "Not Fetched", RateUs_Apple = "Not Fetched";
    std::string MoreGames_Google = "Not Fetched", MoreGames_Amazon = "Not Fetched", MoreGames_Apple = "Not Fetched";
    std::optional<std::filesystem::path> SpotlightVideo;
    std::string SpotlightVideoPath;

    bool FadeTransition = true;  // The fade service does not consult it.
    float FadeSpeed = 0.5f;
    float DefaultTimeScale = 1, PauseTimeScale = 0.01f;
    bool LockLevels = true;
    int PlayableLevels = 10;
    bool LockPlayers = true;
    int TotalPlayers = 3;
    std::vector<AdPlacements> AdPlacement;

    std::string ProjectName, BuildPath;
    Stage ProjectStage = Stage::TESTING;
    BuildLocations BuildLocation = BuildLocations::REMOTE;
    bool FreshCheckout = true;
    BuildTypes BuildType = BuildTypes::AppBundle;

    JSON_MEMBERS(UserSignature, GitURL, GitBranch, ProjectID, Platform, ProjectOrientation, ProjectData_Google,
                 ProjectData_Apple, ProjectData_Amazon, ProjectData_UDP, AppleID, IconPath, EnableAdvertisements,
                 EnableTestAds, EnableCrossPromo, EnableLogs, RateUs_Google, RateUs_Amazon, RateUs_Apple,
                 MoreGames_Google, MoreGames_Amazon, MoreGames_Apple, SpotlightVideoPath, FadeTransition, FadeSpeed,
                 DefaultTimeScale, PauseTimeScale, LockLevels, PlayableLevels, LockPlayers, TotalPlayers, AdPlacement,
                 ProjectName, BuildPath, ProjectStage, BuildLocation, FreshCheckout, BuildType)
};
