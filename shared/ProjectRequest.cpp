/*
 * Builds the request for a project's JSON, and prepares the reply for a log by parsing it, masking
 * the tree in place and writing it out again.
 */
#include "shared/ProjectRequest.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/io/Json.h"
#include "engine/io/Url.h"
#include "shared/SharedConstants.h"

namespace TamselGames::Shared {
namespace {

// Compared with the whole key, case included, so a new secret field needs its exact name here.
constexpr std::array<std::string_view, 3> kSecretKeys{"GASecretKey", "GadsmeAPIKey", "TenjinSDKKey"};

void Mask(Json::Value& value) {
    if (std::ranges::count(kSecretKeys, value.key) > 0) {
        // A secret of another kind, such as a number, becomes a string too.
        value.kind = Json::Value::Kind::String;
        value.text = "***";
    }
    // Secrets may be nested, so the walk goes down through all children.
    for (Json::Value& child : value.children) Mask(child);
}

}  // namespace

Http::Request ProjectRequest(int projectId, Platforms platform, std::string signature, std::string_view version) {
    return {.url = fmt::format("{}{}?pid={}&platform={}&version={}", platform::Endpoints::Current().project,
                               SharedConstants::GET_PROJECT, projectId, NameOf(platform), Url::Escape(version)),
            .headers = {{"signature", std::move(signature)}}};
}

std::string MaskSecrets(std::string_view reply) {
    std::optional<Json::Value> project = Json::Read<Json::Value>(reply);
    // There is no telling where the secrets are in a text that cannot be read.
    if (!project) return "(unreadable)";
    Mask(*project);
    return Json::Write(*project);
}

}  // namespace TamselGames::Shared
