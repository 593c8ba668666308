/*
 * Runs the sandbox mode: a clock that fits a game day into a set number of minutes, and tasks
 * handed out one at a time. ActivateSandboxMode starts both, TaskComplete brings on the next task,
 * and DayComplete ends the game as a win. Once the game has ended, those last two do nothing.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "kit/GameManager.h"
#include "kit/Show.h"
#include "kit/gameplay/LMF_GameController.h"

namespace {

constexpr double kMinutesInADay = 1440;

bool IsSandboxMode() { return GameManager::Instance().CurrentGameMode == GameMode::SandboxMode; }

}  // namespace

void LMF_GameController::ActivateSandboxMode() {
    // With GameplayMinutes at 24, each tick adds 1440 / 24 = 60 game seconds, so a day takes 1440
    // ticks.
    SandboxLevel.secondsPerSecond = kMinutesInADay / SandboxLevel.GameplayMinutes;
    Show(Interface.GameTimer);
    // Shows the clock at once, as the repeating call waits a second. It goes before the task,
    // whose brief pauses the game and would make it return early.
    SandboxTimer();
    timer = CallRepeatedly(1, 1, [this] { SandboxTimer(); });
    ActivateSandboxTask();
}

// The clock runs on past midnight: only DayComplete ends a day.
void LMF_GameController::SandboxTimer() {
    // Like the level timer, it stands still while anything holds the game.
    if (GameManager::Instance().CurrentGameState.IsPaused()) return;
    SandboxData& clock = SandboxLevel;
    clock.totalGameSeconds += clock.secondsPerSecond;
    clock.seconds = clock.totalGameSeconds;
    clock.minutes = clock.seconds / 60;
    clock.hours = clock.minutes / 60;
    clock.days = clock.hours / 24;
    clock.months = clock.days / 30;
    clock.years = clock.months / 12;

    // Each unit holds the whole time elapsed, hence the remainders: 90000 game seconds are 25
    // hours, shown as 01:00.
    const double hour = std::fmod(std::floor(clock.hours), 24), minute = std::fmod(std::floor(clock.minutes), 60);
    clock.GameTime = fmt::format("{:02.0f}:{:02.0f}", hour, minute);
    if (Interface.TimerText) Interface.TimerText->SetText(clock.GameTime);
}

void LMF_GameController::ActivateSandboxTask() {
    const int count = static_cast<int>(SandboxLevel.TaskData.size());
    if (count == 0) return Log::Error("No Tasks have been defined in the inspector !");

    // A reference to the manager's own number, so the sequence carries on from there. With 3 tasks
    // it runs 1, 2, 3, 1.
    int& number = GameManager::Instance().SandboxLevel;
    if (SandboxLevel.TaskSequence == Sequences::Random) {
        number = Random().Range(1, count + 1);
    } else if (++number > count) {
        number = 1;
    }
    currentSandboxLevel = number;

    for (const Task& task : SandboxLevel.TaskData) Hide(task.TaskObject);
    const Task& task = SandboxLevel.TaskData[currentSandboxLevel - 1];
    Show(task.TaskObject);
    if (EnableSandboxBriefing) ShowBrief(task.TaskBrief);
}

void LMF_GameController::TaskComplete() {
    if (IsSandboxMode() && !hasEnded) ActivateSandboxTask();
}

void LMF_GameController::DayComplete() {
    if (IsSandboxMode() && !hasEnded) End(false);
}
