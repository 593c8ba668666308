/*
 * Settles what time it is, whether a reward is due, and how long the wait is. DailyRewardCheck
 * takes the device's time, or asks the main source and then the backup, and ends in OnTimeChecked,
 * which lets the panel open. IsRewardAvailable and NextRewardInterval both measure the stored
 * claim against that one serverTime, which stands still between checks; WaitTimer shows the
 * countdown second by second.
 */
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Http.h"
#include "engine/ui/Label.h"
#include "kit/Show.h"
#include "kit/rewards/DRSCore.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"

namespace {

constexpr int kDay = 24 * 60 * 60;
constexpr double kTimeoutSeconds = 10;

// The backup source's reply.
struct WebTime {
    std::string dateTime;

    JSON_MEMBERS(dateTime)
};

std::optional<ClockTime> TimeIn(const Http::Response& response, bool fromBackup) {
    if (!response.Succeeded()) return std::nullopt;
    return ClockTime::Parse(fromBackup ? Json::Read<WebTime>(response.body).value_or(WebTime()).dateTime
                                       : response.body);
}

// A text that cannot be read counts as no claim, and so does a claim later than the server's time: a wrong time
// from a server once must not lock the reward for good.
std::optional<ClockTime> LastClaim(const ClockTime& serverTime) {
    const std::optional<ClockTime> claim = ClockTime::ParseStored(SaveData::Instance().DailyRewardClaimTime);
    if (claim && claim->seconds > serverTime.seconds) return std::nullopt;
    return claim;
}

}  // namespace

Routine DRSCore::DailyRewardCheck(bool backupCall) {
    if (useLocalTime) {
        serverTime = ClockTime::OnDevice();
        co_return OnTimeChecked();
    }

    const Http::Request request{.url = backupCall ? backupTimeURL : timeURL, .timeoutSeconds = kTimeoutSeconds};
    const Http::Response response = co_await Http::Get(request);
    serverTime = TimeIn(response, backupCall);
    // A failed request and an unreadable time alike lead to the backup. This run of the routine
    // then ends, so OnTimeChecked is reached once per check.
    if (!serverTime && !backupCall) {
        Log::Info(" Error Connecting To Web Server. Rerouting: {}",
                  response.Succeeded() ? "The reply holds no time" : response.error);
        StartRoutine(DailyRewardCheck(true));
        co_return;
    }

    if (!serverTime && !internetIsMust && !enableInternetCheck) {
        Log::Info("No Internet. Skipped Reward Till App Restart. DRS open button disabled");
    }
    ShowCheckInternetPanel(!serverTime);
    Hide(waitPanel);
    // Needed without a time as well: it builds the tiles and ends the refusals in ShowRewardPanel.
    OnTimeChecked();
}

void DRSCore::OnTimeChecked() {
    // First, as it may reset the stored day from which the tiles are painted.
    IsRewardAvailable();
    // A retry finds the tiles built.
    InitRewardsUI(timeFetchComplete);
    timeFetchComplete = true;
}

// After a claim at 10:00 on Monday, the next day is due from 10:00 on Tuesday, and the list
// restarts from 10:00 on Wednesday. No usable claim means a reward at once.
bool DRSCore::IsRewardAvailable() {
    if (!serverTime) return false;
    if (const std::optional<ClockTime> claim = LastClaim(*serverTime)) {
        const std::int64_t elapsed = serverTime->seconds - claim->seconds;
        if (elapsed < kDay) {
            Log::Info("Reward Not Available");
            return false;
        }
        if (elapsed < 2 * kDay) {
            Log::Info("Reward Available");
        } else {
            Log::Info("Reward Reset To Day 1!");
            SaveData::Instance().DailyRewardClaimTime.clear();
            SaveData::Instance().RewardDay = 1;
            LMF_SaveSystem::SaveProgress();
        }
    }
    IsRewardReady = true;
    return true;
}

// Needs serverTime. With a claim 80,000 seconds old and RealNow at 120, 6,280 seconds remain. The
// clamp keeps a wait that has passed at 0 and the cast in range.
int DRSCore::NextRewardInterval(bool claimScenerio) const {
    const std::optional<ClockTime> claim = LastClaim(*serverTime);
    if (!claim) return 0;
    const double seconds = static_cast<double>(claim->seconds + kDay - serverTime->seconds);
    return static_cast<int>(
        std::clamp<double>(seconds - (claimScenerio ? 0 : Time::RealNow()), 0, std::numeric_limits<int>::max()));
}

void DRSCore::StartTimer(bool claimScenerio) {
    timerRoutine.Kill();
    if (serverTime) timerRoutine = StartRoutine(WaitTimer(claimScenerio));
}

// Its end offers nothing: only a later launch's server time can make the next reward ready.
Routine DRSCore::WaitTimer(bool claimScenerio) {
    Show(timerTxt);
    // A wait of 86,400 first shows as 23:59:59, as the count drops before the text is set.
    for (int left = NextRewardInterval(claimScenerio); left-- > 0;) {
        timerTxt->SetText(
            fmt::format("Reward Available In: {:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60));
        co_await RealSeconds(1);
    }
    // After the last day's claim, this repaint brings the tiles back to day 1.
    InitRewardsUI(true);
    if (IsRewardReady) Offer();
    Hide(timerTxt);
}
