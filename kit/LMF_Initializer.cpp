#include "kit/LMF_Initializer.h"

#include "kit/LMFSettings.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"
#include "mediation/services/VTSettings.h"
#include "shared/ProjectRequest.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace {

constexpr double kRetrySeconds = 20;

// Logs an error when it has none.
template <class T>
bool HasEntries(const std::optional<std::vector<T>>& list, std::string_view what) {
    if (list && !list->empty()) return true;
    kKitLog.Error("No {} found for project id: {} and platform: {}", what, LMFSettings::GetProjectID(),
                  NameOf(LMFSettings::GetPlatform()));
    return false;
}

std::vector<AdPlacements> ToKitPlacements(const std::vector<AdPlacement>& fromBackend) {
    std::vector<AdPlacements> placements;
    placements.reserve(fromBackend.size());
    for (const AdPlacement& placement : fromBackend) {
        placements.push_back({placement.IsEnabled,
                              ParseEnum<PlacementNames>(placement.PlacementName).value_or(PlacementNames::MainMenu),
                              static_cast<Networks>(placement.PlacementNetwork)});
    }
    return placements;
}

}  // namespace

void LMF_Initializer::OnFirstFrame() {
    LMFSettings::OverrideSharedData();
    StartRoutine(GetProjectData(0));
}

Routine LMF_Initializer::GetProjectData(double delay) {
    co_await RealSeconds(delay);
    if (LMFSettings::GetProjectID() == SharedUtils::kNoProject) {
        kKitLog.Error("Project Id hasn't been assigned. Please sync this project !");
        co_return;
    }

    const Http::Request request =
        ProjectRequest(LMFSettings::GetProjectID(), LMFSettings::GetPlatform(), LMFSettings::GetSignature());
    const Http::Response response = co_await Http::Get(request);
    if (!response.Succeeded()) {
        kKitLog.Error("Failed to fetch project data from server: {}", response.error);
        StartRoutine(GetProjectData(kRetrySeconds));
    } else if (!Apply(response.body)) {
        kKitLog.Error("The project data from the server could not be read.");
        co_return;
    }
    StartMediation();
}

bool LMF_Initializer::Apply(const std::string& reply) {
    const std::optional<Project> fetched = Json::Read<Project>(reply);
    if (!fetched || !fetched->ProjectConfig) return false;
    project = *fetched;
    VTSettings::SetProjectData(project);
    kMediationLog.Info("Project Data: {}", MaskSecrets(reply));

    const ProjectConfig& config = *project.ProjectConfig;
    LMFSettings::OverrideProjectSettings(config.IsTestAdsEnabled, config.IsShowAdsEnabled,
                                         config.IsShowCrossPromoEnabled, config.IsLogsEnabled);
    if (HasEntries(project.AdPlacements, "ad placements")) {
        kKitLog.Info("Overriding Ad placements.");
        LMFSettings::OverridePlacements(ToKitPlacements(*project.AdPlacements));
    }
    HasEntries(project.AdConfigs, "ad configs");
    HasEntries(project.CampaignsData, "campaigns");
    return true;
}

// The mediation acts on the first call only, so a retry that succeeds changes the settings and restarts nothing.
void LMF_Initializer::StartMediation() {
    if (!std::exchange(subscribed, true)) {
        VantorraEvents::OnAppOpenLoadFailed.Subscribe(*this, &LMF_Initializer::OnAppOpenOver);
        VantorraEvents::OnAppOpenClosed.Subscribe(*this, &LMF_Initializer::OnAppOpenOver);
    }
    Vantorra::Instance().Initialize(project.ProjectConfig, project.AdConfigs, project.CampaignsData);
}
