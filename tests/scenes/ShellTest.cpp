/*
 * Plays the pause, settings, restart and failure flows against two scenes that the fixture
 * registers itself. Loading GamePlay rebuilds the shell, counts the load and renews the
 * controller, so the count tells whether a restart has happened. Controls are found by name and
 * tapped, while the veil's alpha tells how far a fade has come.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "kit/GameManager.h"
#include "kit/screens/FadeSystem.h"
#include "scenes/shell/Faders.h"
#include "scenes/shell/GameShell.h"
#include "scenes/ui/Builders.h"
#include "tests/support/PointingTest.h"

namespace {

// The shell alone, with no hotel behind it.
class Shell : public PointingTest {
protected:
    Shell() { Launch(); }

    void Launch() {
        scenes::RegisterFaders();
        SceneManager::Register({"MainMenu", [] {}});
        SceneManager::Register({"GamePlay", [this] {
                                    ++loads;
                                    controller = scenes::BuildGameShell().controller;
                                    scenes::PauseButton(scenes::Screen("Hud"), *controller);
                                }});
        SceneManager::Load("GamePlay");
        Step(2);
    }

    // Each name is looked up after the tap before it, so a list can lead through screens that open
    // one another. A missing name ends this helper but not the calling test.
    void Choose(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            const Ref<Object> control = FindNamed(name);
            ASSERT_TRUE(control) << name;
            Tap(*control);
        }
    }

    static float Cover() { return FindNamed("Veil")->Get<CanvasGroup>()->alpha; }

    Ref<LMF_GameController> controller;
    int loads = 0;
};

TEST_F(Shell, PausesAndResumesByButtonOrByKey) {
    Choose({"Pause"});
    EXPECT_EQ(GameManager::Instance().CurrentGameState, GameState::GamePaused);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    Choose({"Resume"});
    EXPECT_EQ(Time::Scale(), 1);
    for (const bool paused : {true, false}) {
        Press(Key::Escape);
        EXPECT_EQ(static_cast<bool>(FindNamed("PauseScreen")), paused);
    }
}

TEST_F(Shell, RestartsOnlyOnceTheScreenIsCovered) {
    Choose({"Pause", "Restart"});
    // The tap alone loads nothing: the count stays 1 until the veil is opaque, and the new scene
    // is built under it.
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(Eventually([&] { return loads == 2; }, 1));
    EXPECT_EQ(Cover(), 1);
    RunFor(1);
    EXPECT_EQ(Cover(), 0);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(FindNamed("PauseScreen"));
    Choose({"Pause"});
    EXPECT_TRUE(FindNamed("PauseScreen"));
}

TEST_F(Shell, AFadeRequestedAsTheLastOneEndsStillArrives) {
    // Runs as the first fade's scene has loaded, so the second request comes while the veil still
    // covers the screen.
    const Subscription onward =
        SceneManager::SceneLoaded().Subscribe([](const auto&) { FadeSystem::Instance()->LoadScene("MainMenu"); });
    controller->LoadCurrentLevel();
    ASSERT_TRUE(Eventually([&] { return loads == 2; }, 1));
    // Left subscribed, it would ask for MainMenu again once MainMenu itself has loaded.
    SceneManager::SceneLoaded().Unsubscribe(onward);
    RunFor(2);
    EXPECT_EQ(SceneManager::ActiveName(), "MainMenu");
    EXPECT_EQ(Cover(), 0);
}

TEST_F(Shell, AFailedShiftCannotBePausedButCanBeLeft) {
    controller->ShowLevelFailed();
    Press(Key::Escape);
    EXPECT_FALSE(FindNamed("PauseScreen"));
    Choose({"Main menu"});
    EXPECT_TRUE(Eventually([] { return SceneManager::ActiveName() == "MainMenu"; }, 1));
}

TEST_F(Shell, ClosingTheSettingsSavesThemForTheNextLaunch) {
    Choose({"Pause", "Settings"});
    RunFor(0.5);
    Choose({"Music", "Low"});
    const Vec2 middle = CenterOf(*FindNamed("Sensitivity"));
    Drag(middle, middle + Vec2(400, 0));
    Choose({"Close"});
    // Closing leads back to the pause screen, so time still runs at a hundredth.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    EXPECT_TRUE(FindNamed("PauseScreen"));

    Relaunch();
    Launch();
    EXPECT_EQ(AudioMixer::Current().Decibels("MusicVolume"), AudioMixer::kSilentDecibels);
    // Music is silent while the effects stay at 0 dB, so the switch reached its own channel alone.
    EXPECT_EQ(AudioMixer::Current().Decibels("SFXVolume"), 0);
    EXPECT_EQ(Quality::Level(), Quality::kLow);
    Choose({"Pause", "Settings"});
    EXPECT_TRUE(Ui::IsShown(*FindNamed("Music")->FindChild("Off")));
    EXPECT_TRUE(FindNamed("Low")->Get<Toggle>()->IsOn());
    const Slider& slider = *FindNamed("Sensitivity")->Get<Slider>();
    EXPECT_EQ(slider.Value(), slider.maxValue);
}

}  // namespace
