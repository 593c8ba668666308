/*
 * Names build symbols, hosts and backend paths as compile-time text, where a path starts with a
 * slash to be joined to a host.
 */
#pragma once

#include <string_view>

#include "platform/Endpoints.h"

// Build symbols and the backend's addresses. The app itself asks only for GET_PROJECT; the rest serves tooling.
namespace TamselGames::Shared::SharedConstants {

inline constexpr std::string_view LMF_SYMBOL = "LUMENFOLD";
inline constexpr std::string_view NATIVE_PLUGINS_SYMBOL = "NATIVE_SERVICES";
inline constexpr std::string_view VT_SYMBOL = "VANTORRA";

// ProjectRequest takes its host from platform::Endpoints::Current() instead, so a change here
// alone does not redirect it.
inline constexpr std::string_view CORE_URL = platform::kProjectHost;
inline constexpr std::string_view API_URL = "https://api.tamselgames.example";

inline constexpr std::string_view AUTH_USER = "/auth/validate/signature";
// ProjectRequest puts "?pid=" straight after this, so it must not hold a query of its own.
inline constexpr std::string_view GET_PROJECT = "/lmf/project";
inline constexpr std::string_view SYNC_PROJECT = "/lmf/project/sync";
inline constexpr std::string_view SYNC_PROJECT_PLACEMENTS = "/lmf/project/placements/sync";
inline constexpr std::string_view SYNC_PROJECT_FILE = "/lmf/file/upload";
inline constexpr std::string_view ADD_REVIEW = "/review/add";
inline constexpr std::string_view GET_ADS_CONFIG = "/vt/configs";
// A whole address, unlike the paths above.
inline constexpr std::string_view GET_SKADNETWORK_IDS = "https://files.tamselgames.example/SKAdNetworkIds.txt";

}  // namespace TamselGames::Shared::SharedConstants
