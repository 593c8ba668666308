/*
 * Runs a component's life cycle and ties its coroutines to it. CatchUp compares the callbacks made
 * so far with what the enabled flag and the owner's activity call for. Routines, tasks and timed
 * calls all go to the run's Scheduler under this component, the timed ones as tasks.
 */
#include "engine/core/Component.h"

#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

Routine CallOnce(Delay delay, std::function<void()> call) {
    co_await delay;
    call();
}

Routine CallForever(double firstSeconds, double intervalSeconds, std::function<void()> call) {
    // Against a fixed timetable, so that the frames' rounding does not add up.
    for (double due = Time::Now() + firstSeconds;; due += intervalSeconds) {
        // With due times of 0.1 and 0.2, a call made late at 0.117 is followed by a wait of only
        // 0.083.
        co_await Seconds(due - Time::Now());
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    PerRun<World>().CatchUp(*this);
}

Job Component::StartRoutine(Routine routine) {
    if (!owner->IsActive()) return {};
    hasRoutines = true;
    return PerRun<Scheduler>().Start(std::move(routine), this, Scheduler::Kind::Routine);
}

void Component::StopAllRoutines() {
    // The flag spares components that never started anything a search of the scheduler.
    if (hasRoutines) PerRun<Scheduler>().KillAll(this, Scheduler::Kind::Routine);
}

Job Component::StartTask(Routine task) {
    if (!Ref<Component>(this)) return {};
    hasRoutines = true;
    return PerRun<Scheduler>().Start(std::move(task), this, Scheduler::Kind::Task);
}

Job Component::CallAfter(Delay delay, std::function<void()> call) {
    return StartTask(CallOnce(delay, std::move(call)));
}

Job Component::CallRepeatedly(double firstSeconds, double intervalSeconds, std::function<void()> call) {
    return StartTask(CallForever(firstSeconds, intervalSeconds, std::move(call)));
}

void Component::CatchUp() {
    if (owner->IsActive() && !created) {
        // Set before the call, so a nested CatchUp cannot create twice.
        created = true;
        OnCreate();
    }
    // Worked out after OnCreate, which may itself have changed the enabled flag.
    if (running == (enabled && owner->IsActive())) return;
    // Flipped before the callbacks, so IsActiveAndEnabled is already true in OnEnable and false in
    // OnDisable.
    running = !running;
    if (running) {
        PerRun<World>().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}
