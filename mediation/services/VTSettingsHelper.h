#pragma once

#include <optional>
#include <vector>

#include "shared/Project.h"
#include "shared/SharedUtils.h"

// Writes the server's ad configuration into VTSettings.
namespace TamselGames::Vantorra::VTSettingsHelper {

// The server's campaigns, for the cross-promotion manager. An empty list until the start-up replaces it.
std::optional<std::vector<Shared::CampaignData>>& _campaigns();
// Applied when SetMediationData is given no list.
std::vector<Shared::AdConfig>& _adconfigs();

void OverrideProjectData(const std::optional<Shared::ProjectConfig>& config);
// Stores the ids of every platform in the list; priority, layout and tuning come from the running platform's entry.
void SetMediationData(const std::optional<std::vector<Shared::AdConfig>>& configs = std::nullopt);
void ApplyPlatformConfig(const Shared::AdConfig& config, const std::optional<Shared::AdIds>& adIds,
                         Shared::Platforms store);

void SetLevelPlayIds(Shared::Platforms store, const Shared::AdIds& ids);
void SetAdMobIds(Shared::Platforms store, const Shared::AdIds& ids);
void SetGameAnalyticsIds(Shared::Platforms store, const Shared::AdIds& ids);
void SetTenjinIds(Shared::Platforms store, const Shared::AdIds& ids);

}  // namespace TamselGames::Vantorra::VTSettingsHelper
