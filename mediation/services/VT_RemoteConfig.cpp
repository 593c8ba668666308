/*
 * Reads tuning from JSON into Data, keeps the former values when the reading fails, and tells the
 * caller which of the two happened.
 */
#include "mediation/services/VT_RemoteConfig.h"

#include "shared/SharedUtils.h"

namespace TamselGames::Vantorra {

bool VT_RemoteConfig::Receive(std::string_view json) {
    const std::optional<RemoteData> received = Json::Read<RemoteData>(json);
    if (!received) Shared::kMediationLog.Error("Remote config data could not be read: {}", json);
    Data = received.value_or(Data);
    return received.has_value();
}

}  // namespace TamselGames::Vantorra
