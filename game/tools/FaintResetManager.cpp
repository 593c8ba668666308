/*
 * Holds one manager per run, whose routines wait out a faint and then clear the animator's flag
 * and force the idle state. The parameter and state names are read when the wait ends, not when it
 * is scheduled.
 */
#include "game/tools/FaintResetManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

Ref<FaintResetManager> FaintResetManager::Instance() { return PerRun<Ref<FaintResetManager>>(); }

void FaintResetManager::OnCreate() {
    if (Instance()) return Owner().Destroy();
    PerRun<Ref<FaintResetManager>>() = this;
}

void FaintResetManager::ScheduleReset(Ref<Animator> animator, float delaySeconds) {
    if (animator) StartRoutine(ResetAfter(animator, delaySeconds));
}

Routine FaintResetManager::ResetAfter(Ref<Animator> animator, float delaySeconds) {
    co_await Seconds(delaySeconds);
    // Checked after the wait, because the guest may have left or been disabled in the meantime.
    if (!animator || !animator->IsActiveAndEnabled() || !animator->HasParameter(faintBoolName, ParameterType::Bool)) {
        co_return;
    }
    animator->SetBool(faintBoolName, false);
    Log::Info("✅ [FaintResetManager] Set Fainted = false");
    // The flag is already cleared by now, so an animator without that state still leaves the faint
    // by its own transitions.
    if (!animator->HasState(idleStateName)) co_return;
    animator->Play(idleStateName);
    Log::Info("🎬 [FaintResetManager] Forced Idle state");
}
