/*
 * Runs the daily reward panel, from wiring its buttons to paying out a day. Initialize sets up the
 * buttons and starts DailyRewardCheck, which builds the tiles once the time is settled; until then
 * ShowRewardPanel turns callers away. A ready reward goes through Offer to the tile of the stored
 * day, and a press on the tile or on quick claim comes back to ClaimReward. That pays the day,
 * moves the stored day on, starts the countdown and saves. The day and the time of the last claim
 * live in SaveData, so a claim here decides what a later launch offers.
 */
#include "kit/rewards/DRSCore.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "kit/Show.h"
#include "kit/rewards/DRSNotification.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"

using TamselGames::Shared::Orientation;

void DRSCore::Initialize() {
    Owner().name = "DRS";
    if (!DRSEnabled) return Log::Error("The daily reward system is off. Please enable DRSEnabled to use it.");
    InitDRS();
    StartRoutine(DailyRewardCheck(false));
}

void DRSCore::InitDRS() {
    Hide(checkInternetPanel, rewardPanel, waitPanel, rewardCloseBtn, timerTxt);
    if (const Ref<ScrollView> view = rewardsParent->GetInParents<ScrollView>()) {
        using enum ScrollView::BarVisibility;
        view->horizontalBarVisibility = enableScroll ? WhenNeeded : Always;
        view->horizontal = enableScroll && orientation == Orientation::Landscape;
        view->vertical = enableScroll && orientation == Orientation::Portrait;
    }

    rewardCloseBtn->onClick.AddListener(*this, [this] {
        ShowRewardPanel(false, false, false);
        PlaySound(DRSSFX::Button);
    });
    quickClaimBtn->onClick.AddListener(*this, &DRSCore::QuickClaim);
    if (!useLocalTime && (enableInternetCheck || internetIsMust)) WireInternetPanel();
}

// Retry is the one way out when the connection is a must. It asks the first time source again, and
// the panel returns if that and the backup both fail.
void DRSCore::WireInternetPanel() {
    if (internetIsMust) {
        Hide(closeInternetBtn);
    } else {
        closeInternetBtn->onClick.AddListener(*this, [this] {
            ShowCheckInternetPanel(false);
            PlaySound(DRSSFX::Button);
        });
    }
    retryInternetBtn->onClick.AddListener(*this, [this] {
        Show(waitPanel);
        ShowCheckInternetPanel(false);
        StartRoutine(DailyRewardCheck(false));
        PlaySound(DRSSFX::Button);
    });
}

void DRSCore::ShowCheckInternetPanel(bool activate) {
    Show(checkInternetPanel, activate && (enableInternetCheck || internetIsMust));
}

// Repairs the stored day itself, const or not. After day 7 of 7 is claimed the record holds 8, and
// the next call here turns it into 1.
int DRSCore::RewardDay() const {
    int& day = SaveData::Instance().RewardDay;
    if (day < 1 || day > TotalRewarCount()) day = 1;
    return day;
}

// With 3 stored out of 7, days 1 and 2 are painted as claimed, 3 as available and the rest as
// locked.
void DRSCore::InitRewardsUI(bool reset) {
    const int next = RewardDay();
    for (int day = 1; day <= TotalRewarCount(); ++day) {
        if (!reset) Show(tiles.emplace_back(Instantiate(*rewardTemplate, *rewardsParent).Get<RewardTile>()));
        InitTile(day, day < next ? RewardState::Claimed : day == next ? RewardState::Available : RewardState::Locked);
    }
}

void DRSCore::InitTile(int day, RewardState state) {
    const DRSData& reward = dailyRewardList[day - 1];
    tiles[day - 1]->InitTile(*this, reward.icon, reward.name, day, state);
}

void DRSCore::ShowRewardPanel(bool activate, bool onAppStartup, bool ignoreDestroy) {
    if (!timeFetchComplete) return Log::Info("Reward Being Determined");

    // IsRewardAvailable may set the stored day back to 1, so it runs before Offer picks a tile.
    const bool ready = !tiles.empty() && (IsRewardReady || (activate && IsRewardAvailable()));
    if (ready) {
        Offer();
    } else if (activate) {
        if (onAppStartup) return;
        // Without a server time no countdown starts, but the panel still opens and can be closed.
        StartTimer(false);
        Show(rewardCloseBtn);
        quickClaimBtn->interactable = false;
    }

    if (!activate) {
        timerRoutine.Kill();
        if (destroyDRSAfterClaim && !ignoreDestroy) {
            Log::Info("Hide DRS Show Button if Any or Disable Destroy After Claim");
            DestroyDRS();
        }
    }
    Show(rewardPanel, activate);
}

void DRSCore::Offer() {
    RewardTile& tile = *tiles[RewardDay() - 1];
    // The list may have started again since the tiles were last set.
    if (!tile.IsOffered()) InitRewardsUI(true);
    tile.AddClaimRewardEvent();
    Hide(timerTxt, rewardCloseBtn);
    quickClaimBtn->interactable = true;
}

void DRSCore::QuickClaim() {
    // Emptied before the call, so a second press finds nothing to claim.
    if (const DRSRewardAction claim = std::exchange(quickClaimAction, {})) claim();
    quickClaimBtn->interactable = false;
}

void DRSCore::ClaimReward(int day) {
    if (!serverTime || day < 1 || day > TotalRewarCount()) return;
    SaveData& record = SaveData::Instance();
    const DRSData& reward = dailyRewardList[day - 1];
    // Saved only at the end, in one piece with the claim.
    if (reward.type == DailyRewardType::Coins) SaveData::Credit(record.Coins, reward.amount);
    // Left set, this would let the countdown's end put the next day on offer at once.
    IsRewardReady = false;
    if (customRewardAction) customRewardAction();
    if (reward.customAction) reward.customAction();
    PlaySound(DRSSFX::Claim);

    record.RewardDay = RewardDay() + 1;
    // The time that was fetched at the start, not the moment of the claim.
    record.DailyRewardClaimTime = serverTime->Text();
    quickClaimBtn->interactable = false;
    if (const Ref<DRSNotification> reminder = DRSNotification::Instance(); reminder && scheduleNotfication) {
        // The claim was stored just above as the server's time, so this is the full 86,400
        // seconds.
        const int seconds = NextRewardInterval(true);
        reminder->ScheduleNotification(seconds);
        Log::Info("Notification scheduled For Seconds: {}", seconds);
    }
    StartTimer(true);

    // After the last day the list starts again, and the tiles stay as they are.
    if (const int next = RewardDay(); next > 1) InitTile(next, RewardState::Available);
    Show(rewardCloseBtn);
    LMF_SaveSystem::SaveProgress();
}

void DRSCore::PlaySound(DRSSFX sound) {
    if (aSource) aSource->PlayOneShot(sound == DRSSFX::Claim ? claimSFX : buttonSFX);
}
