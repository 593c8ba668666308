#pragma once

#include <string>

#include "engine/io/Json.h"
#include "shared/SharedEnums.h"

// The records and enumerations that LMFSettings is made of.

namespace Shared = TamselGames::Shared;

enum class Stage { TESTING, PRODUCTION };
enum class BuildLocations { REMOTE, LOCAL };
enum class BuildTypes { AppBundle, APK };

// The project's identity in one store.
struct ProjectInfo {
    std::string ProjectName;
    Shared::Brands Brand{};
    Shared::ProjectCategory Category{};
    std::string BundleIdentifier;
    std::string Version;
    int BuildCode = 0;

    JSON_MEMBERS(ProjectName, Brand, Category, BundleIdentifier, Version, BuildCode)
};

struct AdPlacements {
    bool Use = false;
    Shared::PlacementNames PlacementName{};
    Shared::Networks PlacementNetwork{};

    JSON_MEMBERS(Use, PlacementName, PlacementNetwork)
};

// These three serve tooling only.
struct ProjectData {
    int Id = 0;
    std::string Platform, Name, Brand, Category, BundleId, AppleId, Version, AccountURL;

    JSON_MEMBERS(Id, Platform, Name, Brand, Category, BundleId, AppleId, Version, AccountURL)
};

struct MoreFunURL {
    std::string Platform, Link;

    JSON_MEMBERS(Platform, Link)
};

struct SocialMediaURL {
    std::string SMName, Link;

    JSON_MEMBERS(SMName, Link)
};
