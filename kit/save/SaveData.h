#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"

struct PlayerData {
    bool isUnlocked = false;

    JSON_MEMBERS(isUnlocked)
};

// Everything that the player has earned or chosen. Whoever changes a member calls LMF_SaveSystem::SaveProgress: nothing
// is saved when the app ends.
struct SaveData {
    // The live record. The first use, which is GameManager::InitializeGame, loads it.
    static SaveData& Instance();
    static bool IsLoaded();
    // Deletes the save file and starts again from the defaults, which are written in its place.
    static void Reset();

    // These change the live record and save it. A sum stops at the limits of an int, and taking more than there is
    // takes nothing.
    static void AddCoins(int amount);
    static void RemoveCoins(int amount);
    static void AddGems(int amount);
    static void RemoveGems(int amount);
    // For display: "999", "2.55K", "1.23M".
    static std::string GetCoins();

    // Add to a balance and take from it as the operations above do, without saving, for a change of several steps
    // that must reach the file as one.
    static void Credit(int& balance, int amount);
    static void Debit(int& balance, int amount);
    // Appends entries up to that count. Only the first player is open from the start.
    void EnsurePlayers(int count);

    bool isOnBoarded = true;  // Also in a fresh record.
    bool MusicVolume = true;
    bool SFXVolume = true;
    int GraphicsQuality = 0;
    int Level = 1;  // The highest that is open, from 1.
    int Coins = 100;
    int Gems = 0;
    std::vector<PlayerData> PlayersData;
    int DoveduRuvCounter = 0;
    int DoveduRuvConditionalCounter = 0;
    std::string DailyRewardClaimTime;  // By the server's clock; empty when there has been no claim.
    int RewardDay = 1;                 // The next to claim, from 1.
    float sensitivity = 0;             // 0 until the player has chosen one.

    JSON_MEMBERS(isOnBoarded, MusicVolume, SFXVolume, GraphicsQuality, Level, Coins, Gems, PlayersData,
                 DoveduRuvCounter, DoveduRuvConditionalCounter, DailyRewardClaimTime, RewardDay, sensitivity)
};
