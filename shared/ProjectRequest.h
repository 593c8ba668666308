#pragma once

#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/io/Http.h"
#include "shared/SharedEnums.h"

namespace TamselGames::Shared {

// Asks this run's backend for the JSON of a Project.
Http::Request ProjectRequest(int projectId, Platforms platform, std::string signature,
                             std::string_view version = Application::Version());

// The reply as it may be logged: with the values of its secret keys masked.
std::string MaskSecrets(std::string_view reply);

}  // namespace TamselGames::Shared
