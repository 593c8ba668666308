/*
 * Steps the kit's fades, loading screen, pause and settings flow and music through time, and
 * checks scenes, time scale, ad requests and volumes. The first two tests build their own scenes,
 * while the rest start from the Shell fixture, already in GamePlay with settings, a controller and
 * audio. Calls made in a row with no RunFor, Step or Eventually between them happen before time
 * moves on, and several tests rely on that.
 */
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/screens/FadeSystem.h"
#include "kit/screens/LMF_GameSettings.h"
#include "kit/screens/LMF_LoadingScreen.h"
#include "tests/kit/KitTest.h"

using Shared::PlacementNames;

namespace {

using Fades = KitTest;

// Three requests arrive before any time passes. GamePlay replaces MainMenu, while the empty name
// neither replaces nor cancels GamePlay, so one load remains. Nothing may be loaded at 0.4 s, and
// the empty request at 0.6 s must not start another load.
TEST_F(Fades, TheSceneNamedLastIsLoadedOnceTheScreenIsCovered) {
    LMFSettings::Instance().ProjectOrientation = Shared::Orientation::Portrait;
    RegisterFader("Portrait");
    GameManager::Instance();
    std::vector<std::string> loaded;
    SceneManager::SceneLoaded().Subscribe([&](const std::string& name) { loaded.push_back(name); });

    for (const char* name : {"MainMenu", "GamePlay", ""}) FadeSystem::Instance()->LoadScene(name);
    RunFor(0.4);
    EXPECT_TRUE(loaded.empty());
    RunFor(0.2);
    FadeSystem::Instance()->LoadScene("");
    RunFor(2);
    EXPECT_THAT(loaded, testing::ElementsAre("GamePlay"));
    EXPECT_EQ(FadeSystem::Instance()->OnSceneLoaded.SubscriberCount(), 0);
}

TEST_F(Fades, TheLoadingScreenFillsItsBarWaitsAndBringsInTheGameWithItsMusic) {
    // One pass runs at 60 frames a second and the other at 4, so the outcome must not depend on
    // the size of a step.
    for (const double frameSeconds : {1.0 / 60, 0.25}) {
        Restart();
        RegisterFader();
        host->frameSeconds = frameSeconds;
        GameManager::Instance().NextSceneToLoad = Scenes::GamePlay;
        LMF_SFXController& audio = AddAudio();
        audio.GamePlayVolume = 0.4f;
        audio.PlayMusicLoop(SoundType::MenusMusic);
        Ref<Image> bar;
        Enter(Scenes::LoadingScreen,
              [&](Object& scene) { scene.Add<LMF_LoadingScreen>().LoadingBarFill = bar = Child<Image>(scene); });

        ASSERT_TRUE(Eventually([&] { return bar->fillAmount >= 0.98f; }));
        RunFor(3.1);
        EXPECT_TRUE(IsIn(Scenes::LoadingScreen));
        ASSERT_TRUE(Eventually([&] { return IsIn(Scenes::GamePlay); }, 5));
        // Gives the change from menu to game music time to finish, so the volume read below is the
        // final 0.4.
        RunFor(4);
        EXPECT_EQ(audio.BGAudioSource->clip, audio.GamePlayMusic);
        EXPECT_FLOAT_EQ(audio.BGAudioSource->volume, 0.4f);
        EXPECT_EQ(AdRequests(PlacementNames::LoadingScreen), 1);
        EXPECT_EQ(AdRequests(PlacementNames::MediumRectangle), 1);
    }
}

class Shell : public KitTest {
protected:
    Shell() {
        RegisterFader();
        Assemble([this] {
            Object& object = Object::Create("Settings");
            settings = object.Add<LMF_GameSettings>();
            settings->SettingsPanel = object.AddChild("Panel");
            settings->MusicSliderOn = object.AddChild("On");
            settings->MusicSliderOff = object.AddChild("Off");
            settings->SensitivitySlider = Child<Slider>(object);
        });
        // This builder runs again when GamePlay is reloaded: controller then points to the new
        // object and loads goes up, so loads is 1 when a test begins and 2 after one reload.
        Enter(Scenes::GamePlay, [this](Object& scene) {
            scene.tag = "GameController";
            controller = scene.Add<LMF_GameController>();
            controller->Interface.PauseScreen = scene.AddChild("Pause");
            controller->Interface.LevelFailed = scene.AddChild("Failed");
            ++loads;
        });
    }

    static GameState State() { return GameManager::Instance().CurrentGameState; }

    LMF_SFXController& audio = AddAudio();
    Ref<LMF_GameSettings> settings;
    Ref<LMF_GameController> controller;
    int loads = 0;
};

TEST_F(Shell, PausingSlowsTimeAndHoldsTheMusic) {
    EXPECT_FALSE(FindNamed("Pause") || FindNamed("Failed") || FindNamed("Panel"));
    controller->PauseGame();
    EXPECT_TRUE(FindNamed("Pause"));
    EXPECT_EQ(State(), GameState::GamePaused);
    // Time is slowed to a hundredth, not stopped: 1 s of real time still moves scaled time on by
    // 0.01 s.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    EXPECT_FALSE(audio.BGAudioSource->IsPlaying());
    EXPECT_EQ(AdRequests(PlacementNames::PauseScreen), 1);

    controller->ResumeGame();
    controller->ShowLevelFailed();
    EXPECT_TRUE(FindNamed("Failed") && !FindNamed("Pause"));
    EXPECT_EQ(State(), GameState::GameResumed);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(audio.BGAudioSource->IsPlaying());
    EXPECT_EQ(AdRequests(PlacementNames::LevelFailed), 1);
}

// LoadNextLevel starts the exit, and the four calls that follow before time moves must change
// nothing. One reload takes loads from 1 to 2, and the state None shows that the late PauseGame
// left no pause behind.
TEST_F(Shell, OnlyTheFirstWayOutCounts) {
    GameManager::Instance().CurrentGameMode = GameMode::ClassicMode;
    controller->LoadNextLevel();
    controller->PauseGame();
    controller->LoadCurrentLevel();
    controller->LoadCurrentLevel();
    controller->LoadPreviousLevel();
    RunFor(2);
    EXPECT_TRUE(IsIn(Scenes::GamePlay));
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(State(), GameState::None);
    EXPECT_EQ(AdRequests(PlacementNames::PlayerSelection), 1);
}

TEST_F(Shell, NextLeadsOnByTheMode) {
    struct Case {
        GameMode mode;
        int level;
        Scenes target;
    };
    GameManager& game = GameManager::Instance();
    for (const auto [mode, level, target] :
         {Case{GameMode::LevelMode, 9, Scenes::GamePlay}, Case{GameMode::LevelMode, 10, Scenes::MainMenu},
          Case{GameMode::SandboxMode, 1, Scenes::GamePlay}, Case{GameMode::SurvivalMode, 1, Scenes::MainMenu}}) {
        game.CurrentGameMode = mode;
        // Set again in each pass, because the reload at the end of the pass before has replaced
        // the controller.
        controller->EnableLoadingScreen = true;
        controller->currentLevel = level;
        controller->LoadNextLevel();
        ASSERT_TRUE(Eventually([&] { return IsIn(Scenes::LoadingScreen); }));
        EXPECT_EQ(game.NextSceneToLoad, target);
        SceneManager::Load("GamePlay");
        Step(2);
    }
    EXPECT_EQ(game.CurrentLevel, 2);
}

TEST_F(Shell, TheSettingsPauseTheGameAndItListensToThemOnce) {
    for (int visit = 0; visit < 3; ++visit) {
        controller->OpenSettings();
        EXPECT_EQ(State(), GameState::GamePaused);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
        settings->SaveSettings();
        EXPECT_EQ(State(), GameState::GameResumed);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // Three visits leave one subscriber; subscribing anew on each opening would give 3. The event
    // is reached through the class and outlives the controller, so destroying the controller has
    // to remove its handler.
    EXPECT_EQ(LMF_GameSettings::OnGameSettingsClosed().SubscriberCount(), 1);
    controller->Owner().DestroyNow();
    EXPECT_EQ(LMF_GameSettings::OnGameSettingsClosed().SubscriberCount(), 0);
}

TEST_F(Shell, SettingsApplyAtOnceAndReachTheFileOnlyWhenSaved) {
    settings->Initialize();
    settings->SetMusicVolume();
    settings->ChangeGraphicsQuality(Quality::kLow);
    // Discarding does not undo the changes: the mixer stays at -80 dB and the quality at low,
    // while the file keeps its old values. The later SaveSettings therefore still writes both.
    settings->DiscardSettings();
    EXPECT_EQ(AudioMixer::Current().Decibels("MusicVolume"), -80);
    EXPECT_EQ(AudioMixer::Current().Decibels("SFXVolume"), 0);
    EXPECT_EQ(Quality::Level(), Quality::kLow);
    EXPECT_TRUE(FindNamed("Off") && !FindNamed("On"));
    EXPECT_TRUE(OnDisk().MusicVolume);

    settings->SaveSettings();
    EXPECT_FALSE(OnDisk().MusicVolume);
    EXPECT_EQ(OnDisk().GraphicsQuality, Quality::kLow);
}

TEST_F(Shell, TheSliderShowsTheSensitivityInForceAndAnnouncesAChange) {
    float announced = 0;
    LMF_GameSettings::SensitivityChanged().Subscribe([&](float value) { announced = value; });
    settings->OpenSettings(false);
    EXPECT_EQ(settings->SensitivitySlider->Value(), settings->DefaultSensitivity);
    EXPECT_EQ(LMF_GameSettings::ChosenSensitivity(), std::nullopt);

    settings->OnSensitivityChanged(0.6f);
    settings->OpenSettings(false);
    EXPECT_EQ(announced, 0.6f);
    EXPECT_EQ(settings->SensitivitySlider->Value(), 0.6f);
}

// The first would leave the view stuck, and the second would turn it into no number at all.
TEST_F(Shell, AStoredSensitivityIsKeptWithinTheSlidersRange) {
    SaveData::Instance().sensitivity = 1e-30f;
    EXPECT_EQ(LMF_GameSettings::ChosenSensitivity(), LMF_GameSettings::kLowestSensitivity);
    SaveData::Instance().sensitivity = 3e38f;
    EXPECT_EQ(LMF_GameSettings::ChosenSensitivity(), LMF_GameSettings::kHighestSensitivity);
}

TEST_F(Shell, ACrossFadeTakesTheOldTuneFromFullToTheGamesVolumeAndTheNewOneUpFromSilence) {
    audio.GamePlayVolume = 0.4f;
    audio.MenusMusicVolume = 0.2f;
    audio.PlayMusicLoop(SoundType::MenusMusic);
    // With scaled time at a standstill, the fade can finish only if it runs on real time.
    Time::SetScale(0);
    audio.CrossFadeMusicLoop(SoundType::GamePlayMusic);

    std::vector<float> oldTune, newTune;
    // The volume is read before the step, so the first sample shows the very start of the fade.
    for (int frame = 0; frame < 300; ++frame, Step()) {
        (audio.BGAudioSource->clip == audio.MenusMusic ? oldTune : newTune).push_back(audio.BGAudioSource->volume);
    }
    ASSERT_FALSE(oldTune.empty() || newTune.empty());
    // The old tune starts near 1, not at the menu volume of 0.2, and sinks to 0.4, the volume of
    // the game music, before the clip changes; the new one then climbs from 0 to the same 0.4.
    EXPECT_NEAR(oldTune.front(), 1, 0.05);
    EXPECT_FLOAT_EQ(oldTune.back(), 0.4f);
    EXPECT_NEAR(newTune.front(), 0, 0.05);
    EXPECT_FLOAT_EQ(newTune.back(), 0.4f);
}

// The menu loop still counts as started after the game music takes over, so the third call does
// nothing. StopMusicLoop clears that, and the same call then works.
TEST_F(Shell, TheMenuLoopIsNotStartedAgainUntilItHasBeenStopped) {
    audio.PlayMusicLoop(SoundType::MenusMusic);
    audio.PlayMusicLoop(SoundType::GamePlayMusic);
    audio.PlayMusicLoop(SoundType::MenusMusic);
    EXPECT_EQ(audio.BGAudioSource->clip, audio.GamePlayMusic);
    audio.StopMusicLoop();
    audio.PlayMusicLoop(SoundType::MenusMusic);
    EXPECT_EQ(audio.BGAudioSource->clip, audio.MenusMusic);
}

}  // namespace
