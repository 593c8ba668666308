/*
 * Groups the ids and keys of each network into plain structs that are read from and written to
 * JSON under their member names.
 */
#pragma once

#include <string>

#include "engine/io/Json.h"

namespace TamselGames::Vantorra {

struct LevelPlayAdUnits {
    // Other code fills these by position, in the order banner, MREC, interstitial, rewarded. A new
    // order would still compile, and would put ids under the wrong format.
    std::string BannerId, MrecId, InterstitialId, RewardedId;

    JSON_MEMBERS(BannerId, MrecId, InterstitialId, RewardedId)
};

struct LevelPlayIDs {
    std::string AppKey;
    LevelPlayAdUnits AdUnits_Primary, AdUnits_Secondary;

    JSON_MEMBERS(AppKey, AdUnits_Primary, AdUnits_Secondary)
};

struct AdMobAdUnits {
    std::string BannerId, InterstitialId, RewardedId, MrecId, AppOpenId, RewardedInterstitialId, NativeOverlayId;

    JSON_MEMBERS(BannerId, InterstitialId, RewardedId, MrecId, AppOpenId, RewardedInterstitialId, NativeOverlayId)
};

struct AdMobIDs {
    std::string AppId;
    AdMobAdUnits AdUnits;

    JSON_MEMBERS(AppId, AdUnits)
};

// Also filled by position, the game key first.
struct GameAnalyticsIDs {
    std::string GameKey, SecretKey;

    JSON_MEMBERS(GameKey, SecretKey)
};

}  // namespace TamselGames::Vantorra
