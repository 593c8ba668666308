/*
 * Builds the survival scene: one level of 30 seconds, in which a crowd waits at the door until the
 * game ends. The crowd's moods follow the controller, so the guests turn from waiting to cheering
 * without an event from the level. The rewards are the reverse of the level mode's, as they pay
 * best with no time left. The level has a single objective, which the main button completes.
 */
#include "scenes/kit/KitScenes.h"
#include "scenes/kit/Levels.h"
#include "scenes/kit/Patrol.h"
#include "scenes/kit/Results.h"
#include "scenes/kit/Set.h"

namespace scenes {

namespace {

struct Extra {
    Vec2 spot;
    float yaw;
    // Animator parameters that take turns: the first is on while the game runs, the second once it
    // has ended.
    AnimatorId waiting, letIn;
};

constexpr Extra kCrowd[] = {
    {{-3, 0.1f}, -40, "Angry", "Clap"},         {{-2.2f, 0.9f}, -25, "Sad", "Happy"},
    {{-1.4f, -0.1f}, -35, "Angry", "Victory2"}, {{-0.6f, 1.1f}, -10, "Amazed", "Clap"},
    {{0.9f, 0.9f}, 15, "Afraid", "Happy"},      {{1.5f, -0.2f}, 35, "Angry", "Clap"},
    {{2.1f, 0.8f}, 25, "Sad", "Victory1"},      {{2.6f, -0.1f}, 45, "Angry", "Happy"},
};

void AddCrowd(Object& level, LMF_GameController& controller) {
    for (int number = 0; const Extra& extra : kCrowd) {
        // The running number picks a different extra for each guest, from 0 to 7.
        const Ref<Animator> guest = AddExtra(AddMark(level, "Guest", extra.spot, extra.yaw), number++).animator;
        // The row is captured by reference, which holds because kCrowd lives as long as the
        // program. A table local to this function would be gone by the time the game ends.
        Follow(
            level, [game = Ref(controller)] { return game->HasEnded(); },
            [guest, &extra](bool isOver) {
                guest->SetBool(extra.waiting, !isOver);
                guest->SetBool(extra.letIn, isOver);
            });
    }
    AddMark(level, "Post", {0.1f, -0.9f}).Add<Patrol::Post>();
}

// Holding out to the last second pays in full.
RewardData ForHoldingOut(CurrencyTypes currency, int inFull, int otherwise) {
    // The ranges are percentages of the time left. With 40 % left the coins are 20 and the gems 0;
    // at exactly 0 % they are 120 and 3. Zero lies in both ranges, and the full amount is listed
    // second.
    return {currency, {{{0, 100}, otherwise}, {{0, 0}, inFull}}};
}

}  // namespace

void BuildKitSurvival() {
    const ModeScene scene = BuildModeScene(kSurvivalScene, GameMode::SurvivalMode, Icon("shield"));
    LMF_GameController& controller = scene.controller;
    scene.brief.title->SetText("Survival");
    scene.heading->SetText("Survival\n<size=25><color=#fff4dc>Hold the door until the time is up</color></size>");

    LevelData& level = controller.SurvivalLevel;
    level.LevelName = "The coach party";
    level.LevelObject = Object::Create(level.LevelName);
    level.LevelBrief = Brief(level.LevelName, "Their rooms are not ready. Hold the door for 30 seconds.");
    // These spawn points belong to the survival level. The entry that BuildModeScene puts into
    // Levels has its own.
    AddSpawns(level, 0);
    // Has a text but no marker, as there is nothing to walk up to; the officer's post is part of
    // the crowd's set.
    level.Objectives.push_back({"Hold the door"});
    level.EnableTimer = level.EnableRewards = controller.EnableSurvivalBriefing = true;
    level.Seconds = 30;
    level.LevelRewards = {ForHoldingOut(CurrencyTypes::Coins, 120, 20), ForHoldingOut(CurrencyTypes::Gems, 3, 0)};
    AddCrowd(*level.LevelObject, controller);

    const ResultPanel result =
        AddResultPanel(scene, "LevelComplete", {"You survived", "Continue", &LMF_GameController::LoadNextLevel});
    AddVerdict(result.card, Icon("shield"), theme::kGood, "The rooms are ready at last.");
    controller.Interface.LevelComplete = result.root;
    AddRewardsPanel(scene);

    scene.AddTimerActions();
    scene.AddMainAction("Let them in", Icon("glassdoor")).Wire(scene.demo, &LMF_Demo::ObjectiveComplete);
    // The players are initialized and spawned by steps that were wired to this event earlier, in
    // BuildModeScene.
    scene.begin.Wire(controller, &LMF_GameController::ActivateSurvivalMode);
}

}  // namespace scenes
