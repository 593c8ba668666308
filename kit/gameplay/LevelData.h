#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "kit/store/VirtualItem.h"

// The records that describe a level of the kit's level mode, and its survival level.

struct PlayerSpawn {
    int PlayerIndex = 0;  // Into the controller's Players, from 0.
    Ref<Object> SpawnPoint;
};

struct ItemSpawner {
    Ref<Object> Item, SpawnPoint;
};

struct ObjectivesInfo {
    bool ShowMarkerInfo() const { return !ObjectiveMarker; }

    std::string Instruction;
    Ref<Object> ObjectiveMarker;
    // A loss raises it too, for the objective that was current.
    SceneEvent<> OnObjectiveComplete;
};

struct RewardInfo {
    Vec2 MinMaxTime;  // Whole percentages of the time left, both included.
    int RewardAmount = 0;
};

struct RewardData {
    CurrencyTypes RewardType = CurrencyTypes::Coins;
    // The last that holds counts.
    std::vector<RewardInfo> RewardConditions;
};

struct LevelData {
    const std::string& GetLevelName() const { return LevelName; }
    bool IsSecondaryPlayersEnabled() const { return EnableSecondaryPlayers; }
    bool IsTimerEnabled() const { return EnableTimer; }
    bool IsRewardsEnabled() const { return EnableRewards; }
    int TotalSeconds() const { return Minutes * 60 + Seconds; }

    std::string LevelName;
    Ref<Object> LevelObject;
    std::string LevelBrief;
    // The spawn point's parent is destroyed when a level begins.
    PlayerSpawn PrimaryPlayer;
    bool EnableSecondaryPlayers = false;
    std::vector<PlayerSpawn> SecondaryPlayers;
    std::vector<ItemSpawner> Items;
    std::vector<ObjectivesInfo> Objectives;  // In playing order.
    bool EnableTimer = false;
    int Minutes = 0, Seconds = 0;
    bool EnableRewards = false;
    std::vector<RewardData> LevelRewards;
};

struct GameOverReason {
    Sprite Icon;
    std::string Reason;
};
