/*
 * Carries a decided game from its last event to the result panels. End marks the game as decided
 * and starts a routine that waits, shows a panel, asks for an ad and finally holds time. Where
 * rewards are due, they are worked out and credited before End is called, and a win then saves
 * them together with the level progress.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_SFXController.h"
#include "mediation/Vantorra.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace {

// Callers await this, so the panel stands for a second before the ad is asked for, and their next
// step follows that request.
Routine ShowResult(Ref<Object> panel, PlacementNames placement) {
    Show(panel);
    co_await Seconds(1);
    Vantorra::Instance().ShowAd(AdType::Interstitial, placement);
}

}  // namespace

void LMF_GameController::End(bool lost) {
    // CheckLevelStatus, TaskComplete and DayComplete test this flag, so setting it first keeps a
    // second ending from starting.
    hasEnded = true;
    LMF_SFXController::IfAvailable(&LMF_SFXController::StopMusicLoop);
    LMF_SFXController::Play(lost ? SoundType::LevelFailed : SoundType::LevelComplete);
    StartRoutine(LevelStatusVerified(lost));
}

// The outcome is handed in, because a pause during the waits overwrites the game's state.
Routine LMF_GameController::LevelStatusVerified(bool lost) {
    // Killed ahead of the waits, so that no tick can take more time off, or report a loss, while
    // the result is pending.
    timer.Kill();
    if (lost) {
        co_await Seconds(GameLooseDelay);
        co_await ShowResult(Interface.LevelFailed, PlacementNames::LevelFailed);
    } else {
        // Saving comes before the wait, because an exit during the delay stops this routine.
        UpdateLevel();
        co_await Seconds(GameWinDelay);
        // With PlayableLevels at 10, winning level 10 picks GameComplete and winning level 9 picks
        // LevelComplete.
        const Ref<Object> panel = currentLevel == PlayableLevels ? Interface.GameComplete : Interface.LevelComplete;
        co_await ShowResult(panel, PlacementNames::LevelComplete);
    }

    const GameMode mode = GameManager::Instance().CurrentGameMode;
    if (mode == GameMode::LevelMode) {
        const LevelData* level = CurrentLevelData();
        // Passing false hides the panel, so a loss or a level without rewards clears it.
        Show(Interface.RewardsPanel, !lost && level && level->IsRewardsEnabled());
    } else if (mode == GameMode::SurvivalMode || mode == GameMode::SandboxMode) {
        // A second interstitial, and that is meant.
        Hide(Interface.GameComplete);
        co_await ShowResult(Interface.LevelComplete, PlacementNames::LevelComplete);
        if (mode == GameMode::SurvivalMode) Show(Interface.RewardsPanel, SurvivalLevel.IsRewardsEnabled());
    }
    co_await Seconds(0.5);
    // Taken last, because the waits above count game seconds: under a time scale of zero they
    // would not run out.
    resultHold.Hold(LMFSettings::GetPauseTimeScale());
}

void LMF_GameController::SetGameOverReason(int index) {
    // A bad index leaves the panel as it was. The loss still goes through, since CheckLevelStatus
    // calls End next.
    if (index < 0 || index >= std::ssize(Reasons)) {
        return Log::Error("Game over reason for index {} does not exist !", index);
    }
    if (Interface.ReasonIcon) Interface.ReasonIcon->sprite = Reasons[index].Icon;
    if (Interface.ReasonText) Interface.ReasonText->SetText(Reasons[index].Reason);
    Show(Interface.ReasonPanel);
}

void LMF_GameController::GiveRewards(const LevelData& level) {
    if (level.LevelRewards.empty()) {
        if (IsSurvivalMode()) return Log::Error("No rewards have been defined in the inspector for Survival Level !");
        return Log::Error("No rewards have been defined in the inspector for Level: {} !", currentLevel);
    }
    for (int index = 0; index < std::ssize(level.LevelRewards); ++index) {
        Rewardamount = CalculateRewardAmount(level, index);
        // A missing label costs the display alone: the amount is credited below either way.
        if (index < std::ssize(Interface.RewardsText) && Interface.RewardsText[index]) {
            Interface.RewardsText[index]->SetText(std::to_string(Rewardamount));
        } else {
            Log::Error("Rewards text for index {} does not exist !", index);
        }
        const CurrencyTypes currency = level.LevelRewards[index].RewardType;
        SaveRewards(currency, Rewardamount);
        Log::Info("Reward # {}-> {} {}", index, Rewardamount, NameOf(currency));
    }
}

int LMF_GameController::CalculateRewardAmount(const LevelData& level, int index) {
    const int total = level.TotalSeconds();
    TimePerct = total == 0 ? 0 : LevelTime * 100.f / total;
    // Dropping the fraction keeps whole-number ranges free of gaps. With 59 of 120 seconds left,
    // 49.17 becomes 49, which fits a range of 0 to 49 and would otherwise fall between it and 50
    // to 100.
    const float percent = std::trunc(TimePerct);
    for (const auto& [range, amount] : level.LevelRewards[index].RewardConditions) {
        if (percent >= range.x && percent <= range.y) reward = amount;
    }
    return reward;
}

// UpdateLevel writes the file.
void LMF_GameController::SaveRewards(CurrencyTypes currency, int amount) {
    SaveData& save = SaveData::Instance();
    // Every currency other than Coins is credited to Gems.
    SaveData::Credit(currency == CurrencyTypes::Coins ? save.Coins : save.Gems, amount);
}

// Progress moves when the level won is the saved one: with save.Level at 5, winning level 5 makes
// it 6, and replaying level 3 changes nothing. The file is written in both cases, which also
// stores the credited rewards.
void LMF_GameController::UpdateLevel() {
    SaveData& save = SaveData::Instance();
    // Every mode's win counts, on the level that is current.
    if (currentLevel == save.Level) save.Level = currentLevel + 1;
    LMF_SaveSystem::SaveProgress();
}
