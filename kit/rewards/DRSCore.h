#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "kit/rewards/ClockTime.h"
#include "kit/rewards/RewardTile.h"
#include "platform/Endpoints.h"
#include "shared/SharedEnums.h"

class Button;

using DRSRewardAction = std::function<void()>;

enum class DailyRewardType { Coins, Collectible };
enum class DRSSFX { Button, Claim };

// One day's reward. A collectible is given by its action alone.
struct DRSData {
    std::string name;
    DailyRewardType type = DailyRewardType::Coins;
    Sprite icon;
    int amount = 0;
    DRSRewardAction customAction;
};

// The daily rewards and their panel. By the server's clock, a day can be claimed 24 hours after the one before, and
// after 48 the list starts again. That clock is read once a run, so the next reward comes with a later launch.
class DRSCore : public Component {
public:
    bool IsRewardReady = false;
    bool DRSEnabled = true;
    // Landscape scrolls sideways.
    TamselGames::Shared::Orientation orientation = TamselGames::Shared::Orientation::Landscape;
    bool useLocalTime = false;
    // Once the panel has been closed.
    bool destroyDRSAfterClaim = false;
    bool enableInternetCheck = true;
    bool scheduleNotfication = true;
    // The check-internet panel cannot be closed.
    bool internetIsMust = false;
    std::string timeURL = platform::Endpoints::Current().time + "/utilities/getServerTime.php";
    std::string backupTimeURL =
        platform::Endpoints::Current().publicTime + "/api/Time/current/zone?timeZone=Europe/Amsterdam";

    // It must outlast the first scene: an inactive child will do, as the copies are switched on.
    Ref<Object> rewardTemplate;
    // Inside the ScrollView, if there is one.
    Ref<Object> rewardsParent;
    bool enableScroll = true;
    // Off, a locked day is a black shape named "Locked".
    bool showNextRewardSprite = true;
    bool showDummyRewardImage = true;
    std::vector<DRSData> dailyRewardList;
    Ref<AudioSource> aSource;
    AudioClipPtr buttonSFX, claimSFX;

    // The system wires these four buttons itself.
    Ref<Object> checkInternetPanel;
    Ref<Button> closeInternetBtn, retryInternetBtn;
    Ref<Object> rewardPanel;
    Ref<Button> rewardCloseBtn, quickClaimBtn;
    Ref<Object> waitPanel;
    Ref<Label> timerTxt;
    Sprite dummyRewardIcon;

    void Initialize();
    // With `onAppStartup` the panel opens only when a reward is ready. While one is on offer it has no close button.
    void ShowRewardPanel(bool activate, bool onAppStartup, bool ignoreDestroy);
    void QuickClaim();
    void ClaimReward(int day);
    void PlaySound(DRSSFX sound);
    // Called on every claim.
    void SetDelegateForReward(DRSRewardAction action) { customRewardAction = std::move(action); }
    int TotalRewarCount() const { return static_cast<int>(dailyRewardList.size()); }
    void DestroyDRS() { Owner().Destroy(); }

protected:
    DRSCore() = default;

private:
    friend class RewardTile;

    // The clock, in DRSCoreClock.cpp.
    Routine DailyRewardCheck(bool backupCall);
    void OnTimeChecked();
    bool IsRewardAvailable();
    int NextRewardInterval(bool claimScenerio) const;
    Routine WaitTimer(bool claimScenerio);
    void StartTimer(bool claimScenerio);

    void InitDRS();
    void WireInternetPanel();
    void ShowCheckInternetPanel(bool activate);
    void InitRewardsUI(bool reset);
    void InitTile(int day, RewardState state);
    void Offer();
    // The stored day, which becomes 1 when the list has no such day.
    int RewardDay() const;

    std::optional<ClockTime> serverTime;
    bool timeFetchComplete = false;
    Job timerRoutine;
    std::vector<Ref<RewardTile>> tiles;
    DRSRewardAction customRewardAction, quickClaimAction;
};
