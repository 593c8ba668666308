/*
 * Holds plain data that SharedUtils::GetMeta reads from JSON as a ProjectMeta, whose two lists
 * SharedUtils::IsSynced then searches.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

// Records of the tooling that syncs a project with the backend. The app itself never uses them.
namespace TamselGames::Shared {

struct ProjectComplete {
    std::string Platform;
    std::string SyncType;
    bool IsSynced = false;

    JSON_MEMBERS(Platform, SyncType, IsSynced)
};

// Platform and SyncType must keep the names they have in ProjectComplete, as IsSynced matches
// entries of both types with one generic lambda.
struct AdComplete {
    std::string Platform;
    std::string SyncType;
    bool IsSynced = false;
    int SyncCounter = 0;
    std::vector<std::string> FileName;

    JSON_MEMBERS(Platform, SyncType, IsSynced, SyncCounter, FileName)
};

struct ProjectMeta {
    int ProjectId = 0;
    std::string ProjectVersion;
    std::vector<ProjectComplete> CheckList;
    // IsSynced treats an absent list like one without a match.
    std::optional<std::vector<AdComplete>> AdCompleted;

    JSON_MEMBERS(ProjectId, ProjectVersion, CheckList, AdCompleted)
};

struct ErrorResponse {
    std::string detail;

    JSON_MEMBERS(detail)
};

struct MessageResponse {
    std::string message;
    std::string detail;

    JSON_MEMBERS(message, detail)
};

}  // namespace TamselGames::Shared
