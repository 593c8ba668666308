#pragma once

#include "kit/rewards/DRSCore.h"
#include "shared/Singleton.h"

// The run's daily rewards, which open by themselves on the main menu and in the game when one is ready. It is kept
// across scenes and does not look for a twin, so only the run's first scene may hold it.
class DailyRewardSystem : public DRSCore {
public:
    static Ref<DailyRewardSystem> Instance() { return Singleton<DailyRewardSystem>::Instance(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Initialize(); }
    void OnSceneLoaded(const std::string& name);
};
