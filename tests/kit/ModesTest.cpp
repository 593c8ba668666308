/*
 * Plays the kit's level, survival and sandbox modes on one small scene and checks objectives,
 * timers, rewards, players, tasks and pauses. The fixture builds the controller with its
 * interface, and Begin runs the controller's start-up stages in order. After that the tests act
 * through the GameManager, whose calls reach the controller, and read the outcome from the
 * interface, the log and the save file. HeldModes repeats one test for the three modes, and the
 * tests at the end cover the tutorial and some tools.
 */
#include <set>

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/screens/LMF_GameSettings.h"
#include "kit/tutorial/GameTutorial.h"
#include "kit/tutorial/LMF_Demo.h"
#include "kit/tutorial/LMF_PackagesManager.h"
#include "tests/kit/KitTest.h"
#include "tests/support/FileWatch.h"

using Shared::PlacementNames;

namespace {

// Two levels and a survival level, each with two objectives and two minutes; three players; three tasks.
class Modes : public KitTest {
protected:
    Modes() {
        Enter(Scenes::GamePlay, [this](Object& scene) {
            scene.tag = "GameController";
            controller = scene.Add<LMF_GameController>();
            GamePlayUI& ui = controller->Interface;
            // Goes through the members by address, so that each panel gets an object of its own
            // and can be checked separately.
            for (Ref<Object>* panel : {&ui.LevelComplete, &ui.LevelFailed, &ui.GameComplete, &ui.RewardsPanel,
                                       &ui.ReasonPanel, &ui.GameTimer}) {
                *panel = scene.AddChild("Panel");
            }
            ui.TimerText = Child<Label>(scene);
            ui.RewardsText = {Child<Label>(scene), Child<Label>(scene)};
            for (int number = 1; number <= 2; ++number) controller->Levels.push_back(MakeLevel(scene, number));
            controller->SurvivalLevel = MakeLevel(scene, 3);
            for (int index = 0; index < 3; ++index) {
                controller->Players.push_back({scene.AddChild("Player"), Child<CanvasGroup>(scene)});
                controller->SandboxLevel.TaskData.push_back({scene.AddChild("Task")});
            }
            controller->DeactivateOnStart = true;
        });
    }

    // Its spawn point is `number` metres to the right.
    static LevelData MakeLevel(Object& scene, int number) {
        // The player's index counts from 0, so level 1 uses the first player and the survival
        // level, number 3, the third. The two ranges for gems overlap at 62, where the later one
        // applies: 62 per cent of the time left pays 5 gems, and any other share pays 1.
        return {.LevelObject = scene.AddChild("Level"),
                .PrimaryPlayer = {number - 1, scene.AddChild("Spawn points").AddChild("Spawn", kRight * float(number))},
                .Objectives = {{"First", scene.AddChild("Marker")}, {"Second", scene.AddChild("Marker")}},
                .EnableTimer = true,
                .Minutes = 2,
                .EnableRewards = true,
                .LevelRewards = {{CurrencyTypes::Coins, {{{0, 49}, 10}, {{50, 100}, 20}}},
                                 {CurrencyTypes::Gems, {{{0, 100}, 1}, {{62, 62}, 5}}}}};
    }

    // The order matters: InitializeLevel settles the current level and player, and the calls after
    // it work with that choice. The survival and sandbox modes then branch off to their own
    // activation, while the level mode is set up and activated in two calls.
    void Begin(GameMode mode = GameMode::LevelMode) {
        Game().CurrentGameMode = mode;
        controller->InitializeLevel();
        controller->InitializePlayers();
        controller->SpawnPlayers();
        if (mode == GameMode::SurvivalMode) return controller->ActivateSurvivalMode();
        if (mode == GameMode::SandboxMode) return controller->ActivateSandboxMode();
        controller->SetupCurrentLevel();
        controller->ActivateCurrentLevel();
    }
    static void Complete(int times) {
        while (times-- > 0) Game().ObjectiveComplete();
    }

    static GameManager& Game() { return GameManager::Instance(); }
    GamePlayUI& Ui() { return controller->Interface; }
    LevelData& First() { return controller->Levels.front(); }
    std::string Clock() { return Ui().TimerText->Text(); }
    // Numbers, from 1.
    static std::vector<int> Shown(const auto& list, auto object) {
        // Takes a list and a pointer to the member that holds the object, so it serves players,
        // objectives and tasks alike. The objects must still exist, as the references are followed
        // without a test.
        std::vector<int> shown;
        for (int index = 0; index < std::ssize(list); ++index) {
            if ((list[index].*object)->IsActive()) shown.push_back(index + 1);
        }
        return shown;
    }
    std::vector<int> PlayersShown() { return Shown(controller->Players, &PlayerAttributesGameplay::PlayerObject); }

    Ref<LMF_GameController> controller;
};

TEST_F(Modes, TheSceneThatLedHereChoosesTheLevelAndThePlayer) {
    Game().CurrentPlayer = 3;
    // Coming from GamePlay itself, nothing was chosen, so the run starts at level 1 with that
    // level's own player. From the level selection the chosen level 2 counts, with its player 2.
    // From the player selection the chosen player 3 counts as well.
    for (const auto& [from, level, player] :
         {std::tuple{Scenes::GamePlay, 1, 1}, {Scenes::LevelSelection, 2, 2}, {Scenes::PlayerSelection, 2, 3}}) {
        Game().CurrentLevel = 2;
        Game().SessionStartScene = from;
        controller->InitializeLevel();
        EXPECT_EQ(Game().CurrentLevel, level);
        EXPECT_EQ(controller->currentPlayer, player);
    }
    // The last case still applies: level 2 with player 3. The player stands at x = 2, the spawn
    // point of level 2, so the place goes by the level and not by the player. The other level and
    // the used spawn point are gone, not just hidden.
    Begin();
    Step();
    EXPECT_FALSE(First().LevelObject);
    EXPECT_TRUE(controller->Levels[1].LevelObject->IsActive());
    EXPECT_EQ(controller->MainPlayer->Position().x, 2);
    EXPECT_FALSE(controller->Levels[1].PrimaryPlayer.SpawnPoint);
}

TEST_F(Modes, ALevelIsWonOnceAndPaysByTheTimeLeft) {
    Begin();
    // 120 - 44.5 leaves 75.5 seconds, which the clock shows as 01:15.
    RunFor(44.5);
    ASSERT_EQ(Clock(), "01:15");
    // Begun after the level has started, so that the writes counted are those of the win.
    FileWatch save(LMF_SaveSystem::GetSavePath());
    // The marker is read before the objective is completed: first 1, then 2, then none. The last
    // two completions come after the win and must not change anything, and neither may the loss
    // that follows.
    for (const std::vector<int>& markers : {std::vector{1}, {2}, {}, {}}) {
        EXPECT_EQ(Shown(First().Objectives, &ObjectivesInfo::ObjectiveMarker), markers);
        Complete(1);
    }
    Game().GameLoose(0);
    RunFor(3);

    // 75.5 of 120 seconds is a little under 63 per cent, cut to 62. That falls in the range 50 to
    // 100 for 20 coins, and on the single value 62 for 5 gems. With the 100 coins of a new save
    // this makes 120.
    EXPECT_EQ(Ui().RewardsText[0]->Text(), "20");
    // Both rewards and the next level, in one piece.
    EXPECT_EQ(save.Writes(), 1);
    EXPECT_EQ(OnDisk().Coins, 120);
    EXPECT_EQ(OnDisk().Gems, 5);
    EXPECT_EQ(OnDisk().Level, 2);
    EXPECT_EQ(Clock(), "01:15");
    EXPECT_TRUE(Ui().LevelComplete->IsActive() && Ui().RewardsPanel->IsActive() && !Ui().LevelFailed->IsActive());
    EXPECT_EQ(Time::Scale(), LMFSettings::GetPauseTimeScale());
    EXPECT_EQ(AdRequests(PlacementNames::LevelComplete), 1);
}

TEST_F(Modes, ALossRaisesTheOpenObjectiveAndStandsThroughAPause) {
    int raised = 0;
    // Only the second objective is wired, since the first is complete by the time the game is
    // lost. One raise is expected, from the loss itself.
    First().Objectives[1].OnObjectiveComplete.Wire([&raised] { ++raised; });
    controller->GameLooseDelay = 1;
    Begin();
    Complete(1);
    for (int times = 0; times < 2; ++times) Game().GameLoose(0);
    EXPECT_EQ(TimesLogged("Game loose is being called multiple times !"), 1);
    // The pause falls within the one-second delay before the loss is shown. Resuming must not
    // bring the game back to life: the completion after it would otherwise win the level.
    controller->PauseGame();
    controller->ResumeGame();
    Complete(1);
    RunFor(3);

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Ui().LevelFailed->IsActive() && !Ui().RewardsPanel->IsActive());
    EXPECT_EQ(SaveData::Instance().Coins, 100);
    EXPECT_EQ(AdRequests(PlacementNames::LevelFailed), 1);
}

TEST_F(Modes, SurvivingCompletesOneObjectiveShowsNoNegativeTimeAndEndsWithTheLast) {
    controller->SurvivalLevel.Minutes = 0;
    controller->SurvivalLevel.Seconds = 3;
    Begin(GameMode::SurvivalMode);
    EXPECT_EQ(controller->MainPlayer->Position().x, 3);
    // The three seconds run out early in this span. That completes one of the two objectives, so
    // the game goes on with one still open.
    RunFor(8);
    EXPECT_EQ(Game().Objectives, 1);
    EXPECT_FALSE(controller->HasEnded());
    Complete(1);
    RunFor(5);

    // The clock ran out long ago, and it must stop at zero and not count on below it.
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(Ui().TimerText->color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Ui().LevelComplete->IsActive() && Ui().RewardsPanel->IsActive());
    // No time is left, so the share is 0 per cent and the range 0 to 49 pays 10 coins on top of
    // 100.
    EXPECT_EQ(OnDisk().Coins, 110);
    EXPECT_EQ(OnDisk().Level, 2);
    EXPECT_EQ(AdRequests(PlacementNames::LevelComplete), 2);
}

TEST_F(Modes, ATimerThatBeginsAtZeroStaysThereAndNeverRunsOut) {
    // The seconds are left alone, so the timer is on but has nothing to count down. Starting at
    // zero must not be taken for running out, which would end the level at once.
    First().Minutes = 0;
    Begin();
    RunFor(3);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_FALSE(controller->HasEnded());
}

TEST_F(Modes, ALevelOutsideTheListIsLoggedAndNothingBegins) {
    // The two numbers just outside the list, whose levels count from 1 to 2.
    for (const int level : {0, 3}) {
        controller->StartLevel = level;
        Begin();
        Complete(2);
        EXPECT_TRUE(Logged(fmt::format("Level->{} has not been defined", level)));
        EXPECT_FALSE(controller->HasEnded());
    }
}

TEST_F(Modes, WithoutItsLevelASandboxStillPlacesItsPlayer) {
    const Ref<Object> place = Object::Create("Place", kUp);
    controller->StartLevel = 3;
    controller->currentPlayer = 1;
    // The index 2 is the third player. It is placed although the level lookup has failed, because
    // the sandbox has a spawn point of its own.
    controller->SandboxLevel.PrimaryPlayer = {2, place};
    Begin(GameMode::SandboxMode);
    EXPECT_TRUE(Logged("Level->3 has not been defined"));
    EXPECT_EQ(controller->Players[2].PlayerObject->Position(), kUp);
}

TEST_F(Modes, ARewardWithoutALabelIsLoggedAndStillPaid) {
    Ui().RewardsText.pop_back();
    // Without a timer and without minutes there is no total to take a share of. The share must
    // count as 0, not as the result of a division by zero, so the lowest ranges pay: 10 coins and
    // 1 gem.
    First().EnableTimer = false;
    First().Minutes = 0;
    Begin();
    Complete(2);
    EXPECT_TRUE(Logged("Rewards text for index 1 does not exist !"));
    EXPECT_EQ(OnDisk().Coins, 110);
    EXPECT_EQ(OnDisk().Gems, 1);
}

TEST_F(Modes, AReasonOutsideTheListIsLoggedAndTheLevelStillFails) {
    controller->EnableReason = true;
    controller->Reasons = {{{}, "Too slow"}};
    Begin();
    // The list has one reason, at index 0. A bad index costs the player the explanation, but the
    // level must fail all the same.
    Game().GameLoose(-1);
    RunFor(1);
    EXPECT_TRUE(Logged("Game over reason for index -1 does not exist !"));
    EXPECT_TRUE(Ui().LevelFailed->IsActive() && !Ui().ReasonPanel->IsActive());
}

TEST_F(Modes, PlayersArePlacedAndSwitchedAndBadIndicesAreLogged) {
    const Ref<Object> place = Object::Create("Place", kUp);
    First().EnableSecondaryPlayers = true;
    // Four cases in a row: 0 is already the primary player, -1 and 3 lie on either side of the
    // three players, and 2 is good. The good one comes last, to show that the bad ones before it
    // do not stop the placing.
    First().SecondaryPlayers = {{0, place}, {-1, place}, {3, place}, {2, place}};
    Begin();
    EXPECT_TRUE(Logged("Secondary player at Index->0 already specified as primary !"));
    EXPECT_EQ(TimesLogged("has not been assigned in the inspector !"), 2);
    EXPECT_EQ(controller->Players[2].PlayerObject->Position(), kUp);

    // SwitchPlayer counts from 1, unlike the indices above, so 0 and 4 are the numbers just
    // outside. The player on show must stay.
    for (const int number : {0, 4}) Game().SwitchPlayer(number, true);
    EXPECT_EQ(TimesLogged("does not exist !"), 2);
    EXPECT_EQ(PlayersShown(), std::vector{1});
    Game().SwitchPlayer(3, true);
    EXPECT_EQ(PlayersShown(), std::vector{3});
    // With false the player left behind stays visible, where true hides it. Its controls fade out
    // in either case only if the switch reaches them, so their alpha is checked below.
    Game().SwitchPlayer(2, false);
    EXPECT_EQ(PlayersShown(), (std::vector{2, 3}));
    EXPECT_TRUE(controller->Players[1].PlayerControls->interactable);
    EXPECT_EQ(controller->Players[2].PlayerControls->alpha, 0);
}

TEST_F(Modes, TheSandboxGoesRoundItsClockAndItsTasksUntilTheDayIsEnded) {
    // Longer frames keep the four minutes of this test down to 2,400 frames.
    host->frameSeconds = 0.1;
    Begin(GameMode::SandboxMode);
    // The clock moves on by 6 minutes a second, with the first tick at once. By 59.5 seconds it
    // has ticked 60 times, which is 06:00. Another 180 ticks complete 24 hours, so it reads 00:00
    // again and one day is counted.
    RunFor(59.5);
    EXPECT_EQ(Clock(), "06:00");
    RunFor(180);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(controller->SandboxLevel.days, 1);
    const auto tasksShown = [&] { return Shown(controller->SandboxLevel.TaskData, &Task::TaskObject); };
    // After the third task the sequence begins again at the first.
    for (const int number : {1, 2, 3, 1}) {
        EXPECT_EQ(tasksShown(), std::vector{number});
        Game().TaskComplete();
    }

    std::set<std::vector<int>> drawn;
    controller->SandboxLevel.TaskSequence = Sequences::Random;
    // If the three tasks are equally likely, the chance that one of them is missing after 50 draws
    // is below one in a hundred million. The comparison of the sets also shows that no draw put up
    // two tasks or none.
    for (int draw = 0; draw < 50; ++draw) {
        Game().TaskComplete();
        drawn.insert(tasksShown());
    }
    EXPECT_EQ(drawn, (std::set<std::vector<int>>{{1}, {2}, {3}}));

    // The second call finds the day already ended and is logged. ResumeTimer opens the day again,
    // so the third call is accepted without another line.
    for (int times = 0; times < 2; ++times) Game().DayComplete();
    Game().ResumeTimer();
    Game().DayComplete();
    RunFor(4);
    EXPECT_EQ(TimesLogged("Day Complete is being called multiple times !"), 1);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(AdRequests(PlacementNames::LevelComplete), 2);
}

// The clock of each of the three modes: the level's and the survival game's seconds left, and the sandbox's day.
class HeldModes : public Modes, public testing::WithParamInterface<GameMode> {
protected:
    // Hides the clock of Modes, which is a text. The raw number also shows a change too small for
    // the text's last digit.
    double Clock() const {
        return GetParam() == GameMode::SandboxMode ? controller->SandboxLevel.totalGameSeconds : controller->LevelTime;
    }
    // The settings panel, kept across scenes as the shell's is.
    static LMF_GameSettings& AddSettings() {
        Object& object = Object::Create("Settings");
        auto& settings = object.Add<LMF_GameSettings>();
        settings.SettingsPanel = object.AddChild("Panel");
        return settings;
    }
};

// Every way in which the game is held, as steps: each but the last leaves it held, and the last lets it run again.
TEST_P(HeldModes, NoClockCountsWhileAnythingHoldsTheGameAndEveryClockOnceNothingDoes) {
    LMF_GameSettings& settings = AddSettings();
    // Stands for a holder that writes no state: the store, the tutorial's steps, the cover under an app-open ad.
    TimeHold panel;
    const auto pause = [&] { controller->PauseGame(); };
    const auto resume = [&] { controller->ResumeGame(); };
    // Each step is a call to make, and the holds overlap in both orders: in one the pause ends
    // first, inside the panel's hold, and in the other the panel comes second but outlasts the
    // pause. A game that resumed at the first release would fail there.
    const struct {
        std::string_view way;
        std::vector<std::function<void()>> steps;
    } ways[] = {
        {"the pause", {pause, resume}},
        {"the settings, opened from the pause",
         {pause, [&] { controller->OpenSettings(); }, [&] { settings.SaveSettings(); }, resume}},
        {"a panel that writes no state",
         {[&] { panel.Hold(LMFSettings::GetPauseTimeScale()); }, [&] { panel.Release(); }}},
        {"a panel under a pause and its resume",
         {[&] { panel.Hold(LMFSettings::GetPauseTimeScale()); }, pause, resume, [&] { panel.Release(); }}},
        {"a pause over a panel, which resumes first",
         {pause, [&] { panel.Hold(LMFSettings::GetPauseTimeScale()); }, resume, [&] { panel.Release(); }}},
        {"the timer's own pause", {[] { Game().PauseTimer(); }, [] { Game().ResumeTimer(); }}},
    };
    // Holding for 300 seconds then takes 1,200 frames, which keeps the many holds of this test
    // affordable.
    host->frameSeconds = 0.25;
    Begin(GetParam());
    for (const auto& [way, steps] : ways) {
        for (std::size_t step = 0; step < steps.size(); ++step) {
            SCOPED_TRACE(fmt::format("{}, step {}", way, step + 1));
            // Read before the step is taken, so the step itself must not move the clock either.
            const double before = Clock();
            steps[step]();
            if (step + 1 < steps.size()) {
                // Longer than the two minutes of a level, so a clock that ran on would even reach
                // its end. The comparison is exact, so creeping on at the pause's own time scale
                // would fail as well.
                RunFor(300);
                EXPECT_EQ(Clock(), before);
                EXPECT_EQ(Game().CurrentGameState, GameState::GamePaused);
            } else {
                // The six ways add up to 15 seconds of play, well within the two minutes, so the
                // level and survival games do not run out during the test.
                RunFor(2.5);
                EXPECT_NE(Clock(), before);
                EXPECT_NE(Game().CurrentGameState, GameState::GamePaused);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, HeldModes,
                         testing::Values(GameMode::LevelMode, GameMode::SurvivalMode, GameMode::SandboxMode),
                         [](const auto& mode) { return std::string(NameOf(mode.param)); });

TEST_F(Modes, ASandboxWithoutTasksOrItsPlayerLogsThemAndRuns) {
    controller->SandboxLevel.TaskData.clear();
    controller->SandboxLevel.PrimaryPlayer.PlayerIndex = -1;
    Begin(GameMode::SandboxMode);
    Game().TaskComplete();
    // Logged once when the sandbox begins and once for the completed task.
    EXPECT_EQ(TimesLogged("No Tasks have been defined"), 2);
    EXPECT_TRUE(Logged("Player at Index-> -1 does not exist in Players array !"));
    // The first tick has been made, so the sandbox does run in spite of what is lacking.
    EXPECT_EQ(Clock(), "00:06");
}

TEST_F(Modes, TheHotelsModesIgnoreTheKitsOperations) {
    // The controller is in the scene and listening, but this mode is not one of the three it
    // plays, so none of the calls may end anything or touch the sandbox's level.
    Game().CurrentGameMode = GameMode::ClassicMode;
    Complete(2);
    Game().TaskComplete();
    Game().DayComplete();
    Game().GameLoose(0);
    EXPECT_FALSE(controller->HasEnded());
    EXPECT_EQ(Game().SandboxLevel, 0);
}

using KitTools = KitTest;

TEST_F(KitTools, TheTutorialShowsItsStepsByTheirNumbersAndThenCompletesAnObjective) {
    Ref<GameTutorial> tutorial;
    Enter(Scenes::GamePlay, [&](Object& scene) {
        tutorial = scene.Add<GameTutorial>();
        tutorial->TimeScale = 0;
        tutorial->TutorialPanel = scene.AddChild("Panel");
        // Listed in reverse, so that the order of the list and the order of the numbers differ.
        // The loop below expects index 1 first, which carries the number 1.
        for (const int number : {2, 1}) {
            tutorial->Instructions.push_back({number, Child<Button>(*tutorial->TutorialPanel).Owner()});
        }
    });
    for (const int index : {1, 0}) {
        // A step comes up about a second after the start or after the step before it: not yet at
        // 0.9 seconds, but by 1.1.
        RunFor(0.9);
        EXPECT_FALSE(tutorial->TutorialPanel->IsActive());
        RunFor(0.2);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(tutorial->Instructions[1 - index].Instruction->IsActive());
        // The objective stays open while a step is on show. It is completed after the last one,
        // when the time scale also returns to 1.
        EXPECT_EQ(GameManager::Instance().Objectives, 1);
        Click(*tutorial->Instructions[index].Instruction->Get<Button>());
    }
    EXPECT_EQ(GameManager::Instance().Objectives, 0);
    EXPECT_EQ(Time::Scale(), 1);

    GameManager::Instance().Objectives = 1;
    Enter(Scenes::GamePlay, [](Object& scene) { scene.Add<GameTutorial>(); });
    EXPECT_EQ(GameManager::Instance().Objectives, 0) << "A tutorial without steps is over at once.";
}

TEST_F(KitTools, TheDemoWarnsOfAMissingStoreAndOnlyAssetsHaveAPath) {
    Object::Create("Demo").Add<LMF_Demo>().OpenStore();
    EXPECT_TRUE(Logged("StoreManager Instace not found !"));
    using namespace LMF_PackagesManager;
    // Leading slashes are dropped, and the path must then begin with Assets. In the next case
    // Assets is only a later part of the path, so there is no result.
    EXPECT_EQ(GetAbsolutePath("//Assets/Plugins"), GetProjectPath() / PluginsPath);
    EXPECT_FALSE(GetAbsolutePath("/etc/Assets"));
}

}  // namespace
