/*
 * Plays the kit's modes from launch to result by tapping controls by name, and judges them by the
 * text on screen, the save data and the sounds played. Tests start from a launched scene, and
 * those that need later levels write them into the save first. Taps in one list run in order, each
 * relying on the screen that the one before it opened. Save data and scene carry over within a
 * test, so the expected coins, gems and reward days depend on the steps before them.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Label.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "tests/scenes/PlayTest.h"

namespace {

class KitModes : public PlayTest {
protected:
    void Tap(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) player.Tap(control);
    }
    // The level is saved between two launches: the first brings up the save data to change, and
    // the second opens the level selection on the changed progress.
    void LaunchWithLevelsOpen(int highest) {
        Launch("LevelSelection");
        SaveData::Instance().Level = highest;
        LMF_SaveSystem::SaveProgress();
        Launch("LevelSelection");
    }
    // The highlight is a child of the level's own button, so the parent's name is the level
    // number.
    std::string Highlighted() {
        AwaitShown("Highlight");
        return Shown("Highlight")->Parent()->name;
    }
};

TEST_F(KitModes, TheTutorialRunsThroughAndTheLevelWonUnlocksTheNext) {
    Launch("LevelSelection");
    Tap({"2"});
    // Level 2 is still locked, so tapping it must not move the selection away from level 1.
    EXPECT_EQ(Highlighted(), "1");
    Tap({"Play", "Start"});

    for (const char* name : {"Mission", "Timer", "Actions"}) {
        const Ref<Object> target = FindNamed(name);
        // The place is noted before the panel is awaited, because the panel takes the target in as
        // its child. The new parent must not shift it on screen by half a unit or more.
        const Vec2 place = PlacementOf(*target).ScreenRect().Center();
        AwaitShown("TutorialPanel");
        EXPECT_EQ(target->Parent()->name, "TutorialPanel");
        EXPECT_LT(glm::distance(PlacementOf(*target).ScreenRect().Center(), place), 0.5f);
        // E must not advance the tutorial: five seconds later the first objective still stands.
        // Enter does advance it, and hands the target back to the HUD.
        player.Press(Key::E);
        RunFor(5);
        EXPECT_TRUE(ScreenSays("Objective 1 of 3"));
        player.Press(Key::Enter);
        EXPECT_EQ(target->Parent()->name, "Hud");
    }
    EXPECT_TRUE(ScreenSays("Carry the luggage"));

    Tap({"Complete", "Complete"});
    AwaitShown("RewardsPanel");
    EXPECT_TRUE(IsShown("LevelComplete"));
    Tap({"Next level"});
    Await("level 2", [] { return ScreenSays("Fresh air"); });
    Tap({"Start"});
    RunFor(2);
    EXPECT_FALSE(IsShown("TutorialPanel"));

    // A new launch shows that the unlocked level outlives the scene it was won in.
    Launch("LevelSelection");
    EXPECT_EQ(Highlighted(), "2");
    EXPECT_EQ(SaveData::Instance().Coins, 160);
    EXPECT_EQ(SaveData::Instance().Gems, 3);
}

TEST_F(KitModes, ALevelIsLostByTheTimerAndTriedAgain) {
    LaunchWithLevelsOpen(9);
    Tap({"Play", "Start", "Hold"});
    // The hold lasts longer than the 24 seconds left on the timer, so a clock that ran on would
    // have lost the level by now.
    RunFor(30);
    EXPECT_TRUE(ScreenSays("00:24"));
    Tap({"Run"});
    AwaitShown("LevelFailed");
    EXPECT_TRUE(ScreenSays("The time ran out."));
    EXPECT_EQ(host->sounds.TimesPlayed("CountDown"), 15);

    Tap({"Try again", "Start", "Give up"});
    AwaitShown("LevelFailed");
    EXPECT_TRUE(ScreenSays("You left your post."));
    // Rewards that came late would show up within this time.
    RunFor(3);
    EXPECT_FALSE(IsShown("RewardsPanel"));
    Tap({"Leave"});
    AwaitScene("LevelSelection");
    // Losing twice unlocks nothing, so level 9 is still the one to play.
    EXPECT_EQ(Highlighted(), "9");
}

// No dialog over a level or a sandbox day lets its clock go on, and the clock goes on once the last of them has closed.
// Each way is its steps, all of which leave the clock held, and the control that lets it go.
TEST_F(KitModes, TheClocksOfTheKitsModesStandStillUnderEveryDialog) {
    struct Way {
        std::string_view way;
        std::vector<std::string_view> steps;
        std::string_view letGo;
    };
    // After Close the pause is still open beneath the settings, so the clock must stay held until
    // Resume.
    const Way pause{"the pause", {"Pause"}, "Resume"},
        settings{"the settings, opened from the pause", {"Pause", "Settings", "Close"}, "Resume"};
    const struct {
        std::function<void()> begin;
        std::vector<Way> ways;
    } modes[] = {
        {[&] {
             LaunchWithLevelsOpen(9);
             Tap({"Play", "Start"});
         },
         {pause, settings, {"the timer's own hold", {"Hold"}, "Run"}}},
        {[&] {
             Launch("KitSandbox");
             Tap({"Start"});
         },
         {pause, settings, {"the next task's brief", {"Complete"}, "Start"}}},
    };
    // The controller is looked up on every call, since each mode launches a scene with a
    // controller of its own.
    const auto clock = [] { return FindComponent<LMF_GameController>()->Interface.TimerText->Text(); };
    for (const auto& [begin, ways] : modes) {
        begin();
        // The ways share one running game. Each has to end with its clock going again, or the next
        // would start from a held one.
        for (const auto& [way, steps, letGo] : ways) {
            // The clock is checked after each step, not just the last: the settings way stands
            // still for 3 times 300 seconds, once under each dialog state.
            for (std::size_t step = 0; step < steps.size(); ++step) {
                SCOPED_TRACE(fmt::format("{} in {}, step {}", way, SceneManager::ActiveName(), step + 1));
                player.Tap(steps[step]);
                const std::string shown = clock();
                RunFor(300);
                EXPECT_EQ(clock(), shown);
            }
            SCOPED_TRACE(fmt::format("{} in {}, let go", way, SceneManager::ActiveName()));
            const std::string shown = clock();
            player.Tap(letGo);
            // The clock is compared as text, so it needs long enough for the displayed digits to
            // change.
            RunFor(2);
            EXPECT_NE(clock(), shown);
        }
    }
}

TEST_F(KitModes, TheLastLevelCompletesTheGame) {
    LaunchWithLevelsOpen(10);
    // The added time leaves more on the timer than the level started with, yet the gems come to 3,
    // just as after level 1.
    Tap({"Play", "Start", "+30 s", "Complete", "Complete", "Complete"});
    AwaitShown("GameComplete");
    EXPECT_EQ(SaveData::Instance().Gems, 3) << "With more time left than it began with.";
    Tap({"Finish"});
    AwaitScene("LevelSelection");
}

TEST_F(KitModes, ASurvivalGameEndsWithItsTimer) {
    Launch("LevelSelection");
    Tap({"Back", "Survival", "Start", "Switch"});
    // The switch must replace both the character in the scene and the name on screen.
    EXPECT_TRUE(FindNamed("Captain Adair") && ScreenSays("Captain Adair"));
    EXPECT_FALSE(FindNamed("Sergeant Pike") || ScreenSays("Sergeant Pike"));
    // Nothing is tapped from here on; the timer alone has to end the game.
    AwaitShown("RewardsPanel");
    EXPECT_TRUE(ScreenSays("00:00") && ScreenSays("You survived"));
    EXPECT_EQ(SaveData::Instance().Coins, 220);
    Tap({"Continue"});
    AwaitShown("ModeSelec");
}

TEST_F(KitModes, ASandboxDayRunsToItsEndAndTheNextGoesOnWithTheTasks) {
    Launch("KitSandbox");
    Tap({"Start", "Complete", "Start"});
    RunFor(10);
    EXPECT_TRUE(ScreenSays("Welcome the waiting guest") && ScreenSays("09:"));
    Tap({"Store"});
    AwaitShown("StorePanel");
    Tap({"Close", "End day"});
    // A lowered time scale is the sign that the day has ended. One task was completed and the
    // second begun, so the next day opens with Task 3 and does not start over.
    Await("the end", [] { return Time::Scale() < 1; });
    Tap({"Next day"});
    Await("the next task", [] { return ScreenSays("Task 3"); });
}

TEST_F(KitModes, TheRewardTesterBringsTheNextDailyRewardForward) {
    Launch("KitSandbox");
    Tap({"Start", "Rewards", "Open daily rewards", "Claim"});
    // The claim is awaited through the save data, so the panel is closed only once the reward day
    // has moved on.
    Await("the claim", [] { return SaveData::Instance().RewardDay == 2; });
    Tap({"Close", "1 day", "Claim"});
    Await("the second claim", [] { return SaveData::Instance().RewardDay == 3; });
}

TEST_F(KitModes, EachSceneHasOneTuneAndTheHotelGameIsLeftAsItWas) {
    Launch("LevelSelection");
    Tap({"Back", "Sandbox", "Start"});
    RunFor(2);
    // ElementsAre allows exactly one audible sound, so a tune left over from the scene before
    // fails here.
    EXPECT_THAT(host->sounds.Audible(), testing::ElementsAre("ShiftBossa"));
    Tap({"Pause", "Leave"});
    AwaitScene("LevelSelection");
    EXPECT_THAT(host->sounds.Audible(), testing::ElementsAre("MenuTune"));

    Tap({"Back"});
    AwaitScene("MainMenu");
    Tap({"Claim", "Close"});
    SceneManager::Load("GamePlay");
    RunFor(2);
    // The hotel game may have other sounds, but just one of them may be a shift tune.
    EXPECT_THAT(host->sounds.Audible(), testing::Contains(testing::StartsWith("Shift")).Times(1));
    Tap({"Pause", "Restart"});
    RunFor(2);
    EXPECT_EQ(SceneManager::ActiveName(), "GamePlay");
}

}  // namespace
