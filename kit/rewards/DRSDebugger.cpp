/*
 * Shifts the stored claim time back and reopens the panel, so that the age check runs again on the
 * same server time. Its buttons do nothing while there is no DailyRewardSystem.
 */
#include "kit/rewards/DRSDebugger.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "kit/rewards/DailyRewardSystem.h"
#include "kit/save/SaveData.h"

using enum DRSDebugger::IntervalType;

void DRSDebugger::OnFirstFrame() {
    Wire(*minutes, [this] { AddInterval(Minutes); });
    Wire(*hour, [this] { AddInterval(Hour); });
    Wire(*day, [this] { AddInterval(Day); });
    Wire(*openDRS, [] { DailyRewardSystem::Instance()->ShowRewardPanel(true, false, false); });
}

void DRSDebugger::Wire(Button& button, std::function<void()> action) {
    button.onClick.AddListener(*this, [action = std::move(action)] {
        if (!DailyRewardSystem::Instance()) return;
        action();
        DailyRewardSystem::Instance()->PlaySound(DRSSFX::Button);
    });
}

// Day takes off 1440 * 60 = 86,400 seconds, so one press after a fresh claim brings its age to 24
// hours and makes the next day due.
void DRSDebugger::AddInterval(IntervalType interval) {
    const Ref<DailyRewardSystem> rewards = DailyRewardSystem::Instance();
    std::string& stored = SaveData::Instance().DailyRewardClaimTime;
    const std::optional<ClockTime> claim = ClockTime::ParseStored(stored);
    if (!rewards || !claim) return;

    stored = ClockTime{claim->seconds - static_cast<int>(interval) * 60}.Text();
    // ignoreDestroy keeps the system alive for the second call.
    rewards->ShowRewardPanel(false, false, true);
    rewards->ShowRewardPanel(true, false, false);
    Log::Info("{} Interval Added", interval == Minutes ? "Minutes" : interval == Hour ? "Hour" : "Day");
}
