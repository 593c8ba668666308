#include "kit/save/SaveData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/GameManager.h"
#include "kit/save/LMF_SaveSystem.h"
#include "platform/native/DeviceCulture.h"

namespace {

struct Unit {
    int size;
    char suffix;
};

constexpr Unit kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};

int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

void Add(int& balance, int amount) {
    SaveData::Credit(balance, amount);
    LMF_SaveSystem::SaveProgress();
}

void Remove(int& balance, int amount) {
    SaveData::Debit(balance, amount);
    LMF_SaveSystem::SaveProgress();
}

// Rounds half away from zero, going by the float's seven sure digits: 1.005f, which is a hair less, gives "1.01".
std::string Rounded(float value, int decimals) {
    const std::int64_t millionths = std::llround(std::stod(fmt::format("{:.7g}", value)) * 1e6);
    const std::int64_t step = std::llround(std::pow(10, 6 - decimals));
    std::string digits = std::to_string((millionths + step / 2) / step);
    if (decimals > 0) digits.insert(digits.size() - decimals, platform::DeviceCulture::DecimalSeparator());
    return digits;
}

}  // namespace

SaveData& SaveData::Instance() {
    std::optional<SaveData>& live = PerRun<std::optional<SaveData>>();
    if (!live) {
        // The run's start-up shares the project id, without which the file could not be unscrambled.
        GameManager::Instance();
        live.emplace();
        LMF_SaveSystem::LoadProgress();
    }
    return *live;
}

bool SaveData::IsLoaded() { return PerRun<std::optional<SaveData>>().has_value(); }

// Written rather than loaded: a legacy file that could not be removed, or a save file that could not be deleted, would
// otherwise bring the old progress back.
void SaveData::Reset() {
    Instance() = {};
    LMF_SaveSystem::DeleteProgress();
    LMF_SaveSystem::SaveProgress();
}

void SaveData::AddCoins(int amount) { Add(Instance().Coins, amount); }
void SaveData::RemoveCoins(int amount) { Remove(Instance().Coins, amount); }
void SaveData::AddGems(int amount) { Add(Instance().Gems, amount); }
void SaveData::RemoveGems(int amount) { Remove(Instance().Gems, amount); }

std::string SaveData::GetCoins() {
    const int coins = Instance().Coins;
    // The decimals go by the count and not by the quotient, so 1,500,000 is "2M" and 999,999 is "1000.00K".
    const int decimals = coins % 1000 == 0 ? 0 : coins % 100 == 0 ? 1 : 2;
    for (const auto [size, suffix] : kUnits) {
        if (coins >= size) return Rounded(static_cast<float>(coins) / static_cast<float>(size), decimals) + suffix;
    }
    return std::to_string(coins);
}

void SaveData::Credit(int& balance, int amount) { balance = Saturated(std::int64_t{balance} + amount); }

void SaveData::Debit(int& balance, int amount) {
    if (balance >= amount) balance = Saturated(std::int64_t{balance} - amount);
}

void SaveData::EnsurePlayers(int count) {
    while (std::ssize(PlayersData) < count) PlayersData.push_back({.isUnlocked = PlayersData.empty()});
}
