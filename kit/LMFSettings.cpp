#include "kit/LMFSettings.h"

#include <algorithm>
#include <array>

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "mediation/services/VTSettings.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;
using TamselGames::Vantorra::VTSettings;

namespace {

struct Loaded {
    LMFSettings settings = Json::Read<LMFSettings>(Resources::LoadJsonText(LMFSettings::kResourcePath).value_or(""))
                               .value_or(LMFSettings());
};

// By Platforms.
constexpr std::array kRecords{&LMFSettings::ProjectData_Google, &LMFSettings::ProjectData_Apple,
                              &LMFSettings::ProjectData_Amazon, &LMFSettings::ProjectData_UDP};
constexpr std::array kRateLinks{&LMFSettings::RateUs_Google, &LMFSettings::RateUs_Apple, &LMFSettings::RateUs_Amazon};
constexpr std::array kMoreGamesLinks{&LMFSettings::MoreGames_Google, &LMFSettings::MoreGames_Apple,
                                     &LMFSettings::MoreGames_Amazon};

// Null for a platform that the table has no row for.
auto* MemberFor(const auto& table, Platforms platform) {
    const auto row = static_cast<std::size_t>(platform);
    return row < table.size() ? &(LMFSettings::Instance().*table[row]) : nullptr;
}

std::optional<std::string> LinkFrom(const auto& table) {
    const std::string* link = MemberFor(table, LMFSettings::GetPlatform());
    return link ? std::optional(*link) : std::nullopt;
}

std::string FirstBuildProblem(const LMFSettings& settings) {
    const bool production = settings.ProjectStage == Stage::PRODUCTION;
    if (!production && settings.ProjectStage != Stage::TESTING) return {};

    const ProjectInfo info = LMFSettings::GetProjectInfo().value_or(ProjectInfo());
    const std::string where = fmt::format("{} in LMF Settings.", NameOf(settings.Platform));
    const std::pair<bool, std::string> problems[] = {
        {production && settings.ProjectID == SharedUtils::kNoProject,
         "There is no Id associated with this project. You must create this project first from LMF Settings."},
        {info.ProjectName.empty(), "Project name is empty. You must enter project name for " + where},
        {info.Version.empty(), "Project version is empty. You must enter project version for " + where},
        {info.BuildCode == 0, "Project build code is 0. You must enter a valid build code for " + where},
        {production && settings.AppleID.empty(),
         "Project apple id is empty. You must enter a valid apple id in LMF Settings."},
        {production && settings.AdPlacement.empty(),
         "There are no Ad Placements defined. Please create ad placements first in LMF Settings."},
    };
    for (const auto& [found, message] : problems) {
        if (found) return message;
    }
    return {};
}

}  // namespace

LMFSettings& LMFSettings::Instance() { return PerRun<Loaded>().settings; }

std::optional<ProjectInfo> LMFSettings::GetProjectInfoExplicit(Platforms platform) {
    const std::optional<ProjectInfo>* record = MemberFor(kRecords, platform);
    return record ? *record : ProjectInfo();
}

Brands LMFSettings::GetBrandExplicit(Platforms platform) {
    const std::optional<ProjectInfo>* record = MemberFor(kRecords, platform);
    return record ? record->value_or(ProjectInfo()).Brand : Brands::Brindlewick;
}

std::string LMFSettings::GetProjectVersionAndBundle(Platforms platform) {
    const ProjectInfo info = GetProjectInfoExplicit(platform).value_or(ProjectInfo());
    return fmt::format("{}_{}", info.Version, info.BuildCode);
}

std::optional<std::string> LMFSettings::GetRateUsURL() {
    return GetPlatform() == Platforms::UDP ? "UPD RateUs" : LinkFrom(kRateLinks);
}

std::optional<std::string> LMFSettings::GetMoreGamesURL() { return LinkFrom(kMoreGamesLinks); }

TexturePtr LMFSettings::GetBrandLogo() {
    return Resources::Load<const Texture>("TamselGames/BrandLogo/" + BrandLabel(GetBrand()));
}

std::optional<AdPlacements> LMFSettings::GetPlacementByName(PlacementNames name) {
    const std::vector<AdPlacements>& list = Instance().AdPlacement;
    const auto found = std::ranges::find(list, name, &AdPlacements::PlacementName);
    return found != list.end() ? std::optional(*found) : std::nullopt;
}

void LMFSettings::OverrideProjectSettings(bool testAds, bool advertisements, bool crossPromo, bool logs) {
    LMFSettings& settings = Instance();
    settings.EnableTestAds = testAds;
    settings.EnableAdvertisements = advertisements;
    settings.EnableCrossPromo = crossPromo;
    settings.EnableLogs = logs;
    OverrideSharedData();
}

void LMFSettings::OverrideSharedData() {
    const LMFSettings& settings = Instance();
    const ProjectInfo info = GetProjectInfo().value_or(ProjectInfo());
    SharedUtils::ProjectID() = settings.ProjectID;
    SharedUtils::Signature() = settings.UserSignature;
    SharedUtils::EnableLogs() = settings.EnableLogs;
    SharedUtils::TestAds() = settings.EnableTestAds;
    SharedUtils::Brand() = info.Brand;
    SharedUtils::GameOrientation() = settings.ProjectOrientation;
    SharedUtils::Platform() = settings.Platform == Platforms::UDP ? Platforms::Google : settings.Platform;
    SharedUtils::Category() = info.Category;

    VTSettings::Platform() = settings.Platform;
    VTSettings::Logs() = settings.EnableLogs;
    VTSettings::Brand() = info.Brand;
    VTSettings::SetAdvertisementsSwitch(IsAdvertisementsEnabled);
}

void LMFSettings::ResetAdvertisementsData() {
    Instance().Icon.reset();
    Instance().SpotlightVideo.reset();
}

bool LMFSettings::ValidateSignature(std::string_view signature, std::string& message) {
    const bool valid = signature.size() >= 35 && signature.size() <= 55;
    message = valid               ? ""
              : signature.empty() ? "Please provide your user signature !"
                                  : "Please provide a valid user signature !";
    return valid;
}

void LMFSettings::CopyGoogleSettingstoOthers() {
    const std::optional<ProjectInfo>& google = Instance().ProjectData_Google;
    std::optional<ProjectInfo>* record = MemberFor(kRecords, GetPlatform());
    if (!google || !record || record == &google) return;
    *record = ProjectInfo{google->ProjectName, google->Brand, google->Category, google->BundleIdentifier};
}

void LMFSettings::ResetAllSettings() {
    for (const auto record : kRecords) (Instance().*record).emplace();
    Instance().AppleID.clear();
}

std::pair<bool, std::string> LMFSettings::BuildPrechecks() {
    const std::string problem = FirstBuildProblem(Instance());
    return {problem.empty(), problem};
}
