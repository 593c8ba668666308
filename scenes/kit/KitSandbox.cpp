/*
 * Builds the sandbox scene: a day of untimed tasks, with a clock that starts in the morning. Each
 * entry of kTasks becomes a hidden task object with an errand in it and a brief, and the
 * controller's current task number drives the heading, the title and the objective. A dialog for
 * testing the daily reward opens from one of the action buttons. The mode itself starts through
 * the scene's begin event.
 */
#include "kit/rewards/DRSDebugger.h"
#include "scenes/kit/KitScenes.h"
#include "scenes/kit/Levels.h"
#include "scenes/kit/Results.h"
#include "scenes/kit/Set.h"
#include "scenes/menus/DailyReward.h"

namespace scenes {

using namespace theme;

namespace {

// In hours; BuildKitSandbox turns it into the 28800 seconds at which the day's clock starts.
constexpr double kOpeningHour = 8;

// In the order of play. The texts find their row by the task's number, so the tasks have to be
// added in this same order.
constexpr std::pair<Errand, std::string_view> kTasks[] = {
    {Errand::Luggage, "A taxi has left it on the carpet."},
    {Errand::Greeting, "She has rung the bell three times."},
    {Errand::Smell, "He has come straight from the cheese fair."},
    {Errand::Cat, "It has no reservation."},
    {Errand::Alien, "That passport was not issued on this planet."},
};

void AddTasks(const ModeScene& scene) {
    Object& tasks = Object::Create("Tasks");
    SandboxData& sandbox = scene.controller.SandboxLevel;
    for (const auto& [errand, story] : kTasks) {
        // Starts at the middle station and moves on by one each time: the five tasks stand at
        // stations 1, 2, 0, 1 and 2. Two tasks in a row therefore don't share a place.
        Object& task = AddMark(tasks, "Task", kStations[(sandbox.TaskData.size() + 1) % kStations.size()]);
        // The marker can be switched on at once, because the task around it is hidden in the next
        // line and takes the marker with it. Nothing else of the errand's parts is kept.
        BuildErrand(task, errand).marker->SetActive(true);
        task.SetActive(false);
        sandbox.TaskData.push_back({task, Brief(InstructionFor(errand), story)});
    }
    Follow(
        tasks, [game = Ref(scene.controller)] { return game->currentSandboxLevel; },
        [heading = Ref(*scene.heading), title = Ref(*scene.brief.title),
         objective = scene.controller.Interface.ObjectiveText](int number) {
            title->SetText(fmt::format("Task {}", number));
            heading->SetText(fmt::format("Sandbox  ·  Task {}", number));
            // The task number counts from 1 and the table from 0, so task 1 reads the first row.
            objective->SetText(InstructionFor(kTasks[number - 1].first));
        });
}

// The dialog is returned so that the caller can wire a button to show it. Its close button plays
// the click and hides it again, so the same dialog serves each time.
Object& AddRewardDebugger(const ModeScene& scene) {
    BringDailyReward();
    const Dialog dialog = Modal(scene.dialogs, "DRSDebugger", "Reward tester", {.width = 620, .icon = Icon("bug")});
    dialog.close->onClick.Wire(scene.controller, &LMF_GameController::ButtonPressedSFX)
        .Wire(dialog.root, &Object::SetActive, false);
    dialog.body->spacing = kButtonGap;
    auto& debugger = dialog.root.Add<DRSDebugger>();

    const auto card = Card(dialog.body);
    card->padding = Vec2(20);
    card->spacing = kGap;
    Text(card, "Move the last daily claim back by");
    const auto steps = Row(card);
    // These buttons get no action here; they are handed to the debugger component through its
    // fields.
    debugger.minutes = TextButton(steps, "30 min", {.style = Style::Secondary}).Grow();
    debugger.hour = TextButton(steps, "1 hour", {.style = Style::Secondary}).Grow();
    debugger.day = TextButton(steps, "1 day", {.style = Style::Secondary}).Grow();
    debugger.openDRS = TextButton(dialog.body, "Open daily rewards", {.icon = Icon("gift")});
    return dialog.root;
}

}  // namespace

void BuildKitSandbox() {
    const ModeScene scene = BuildModeScene(kSandboxScene, GameMode::SandboxMode, Icon("weather-sunny"));
    LMF_GameController& controller = scene.controller;
    controller.EnableSandboxBriefing = true;
    controller.SandboxLevel.totalGameSeconds = kOpeningHour * 3600;
    // There is a first level to ask even in this mode, because BuildModeScene adds one with spawn
    // points whenever the mode is not the level mode.
    controller.SandboxLevel.PrimaryPlayer = controller.Levels.front().PrimaryPlayer;
    AddTasks(scene);

    const ResultPanel result =
        AddResultPanel(scene, "LevelComplete", {"Day complete", "Next day", &LMF_GameController::LoadNextLevel});
    AddVerdict(result.card, Icon("weather-night"), kLightTeal, "The night porter takes it from here.");
    controller.Interface.LevelComplete = result.root;

    // The dialog is built here, as the argument, and the button then switches it on.
    scene.AddAction("Rewards", Icon("bug")).Wire(AddRewardDebugger(scene), &Object::SetActive, true);
    scene.AddAction("End day", Icon("weather-night"), Style::Primary).Wire(scene.demo, &LMF_Demo::DayComplete);
    scene.AddMainAction("Complete", Icon("check")).Wire(scene.demo, &LMF_Demo::TaskComplete);
    // Wired behind the steps that initialize and spawn the players, which BuildModeScene has put
    // on the same event.
    scene.begin.Wire(controller, &LMF_GameController::ActivateSandboxMode);
}

}  // namespace scenes
