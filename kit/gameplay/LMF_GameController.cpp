/*
 * Runs the shell of a gameplay scene: it puts time, state and panels into their opening condition,
 * opens and closes the pause, brief and settings screens, and leaves for another scene. Pause,
 * brief and result each stop time through a hold of their own, so closing one does not restart a
 * game that another still stops. The exits share BeginExit, which gives back those holds before a
 * scene change is asked for.
 */
#include "kit/gameplay/LMF_GameController.h"

#include "engine/core/Time.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/screens/FadeSystem.h"
#include "kit/screens/LMF_GameSettings.h"
#include "kit/screens/LMF_SFXController.h"
#include "mediation/Vantorra.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

void LMF_GameController::InitializeController() {
    GameManager::Instance().InitializeGC();
    Time::SetScale(LMFSettings::GetDefaultTimeScale());
    GameManager::Instance().CurrentGameState = GameState::None;
    AudioMixer::Current().SetPaused(false);
    Hide(Interface.PauseScreen, Interface.LevelBrief, Interface.LevelFailed, Interface.LevelComplete,
         Interface.GameComplete, Interface.RewardsPanel, Interface.GameTimer, Interface.ReasonPanel);
}

void LMF_GameController::OnFirstFrame() {
    LMF_SFXController::IfAvailable(&LMF_SFXController::PlayMusicLoop, SoundType::GamePlayMusic);
}

void LMF_GameController::ShowLevelFailed() {
    Show(Interface.LevelFailed);
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::LevelFailed);
}

bool LMF_GameController::BeginExit() {
    // A refusal has to come before the clean-up, so that a second exit neither stops routines nor
    // touches the holds.
    if (!BeginLeaving()) return false;
    // The result routine ends by taking resultHold. It must be stopped before the holds are
    // released, or it could take that hold again while the scene is being left.
    StopAllRoutines();
    pauseHold.Release();
    briefHold.Release();
    resultHold.Release();
    Time::SetScale(LMFSettings::GetDefaultTimeScale());
    return true;
}

void LMF_GameController::LoadCurrentLevel() {
    if (!BeginExit()) return;
    if (EnableLoadingScreen) {
        LeaveFor(CurrentScene);
    } else {
        FadeSystem::Instance()->LoadScene(SceneManager::ActiveName());
    }
    // A restart has no placement of its own.
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::PlayerSelection);
}

void LMF_GameController::LoadPreviousLevel() {
    if (BeginExit()) LeaveFor(PreviousScene);
}

void LMF_GameController::LoadNextLevel() {
    GameManager& game = GameManager::Instance();
    const GameMode mode = game.CurrentGameMode;
    // The mode is tested ahead of BeginExit, so a call in the classic or challenging mode does not
    // use up the scene's one exit.
    if (mode == GameMode::ClassicMode || mode == GameMode::ChallengingMode || !BeginExit()) return;

    // InitializeLevel reads this in the next scene: since it is not GamePlay, the level comes from
    // the manager and not from StartLevel, and since it is not PlayerSelection, the player is the
    // level's own primary one.
    game.SessionStartScene = Scenes::LoadingScreen;
    // With PlayableLevels at 10, level 9 raises the count to 10 and loads NextScene, while level
    // 10 leaves the count alone and goes to PreviousScene. The sandbox mode loads NextScene
    // without raising the level.
    const bool hasNextLevel = mode == GameMode::LevelMode && currentLevel != PlayableLevels;
    if (hasNextLevel) ++game.CurrentLevel;
    LeaveFor(hasNextLevel || mode == GameMode::SandboxMode ? NextScene : PreviousScene);
}

void LMF_GameController::PauseGame() {
    ButtonPressedSFX();
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::PauseScreen);
    GameManager::Instance().CurrentGameState = GameState::GamePaused;
    Show(Interface.PauseScreen);
    LMF_SFXController::IfAvailable(&LMF_SFXController::PauseMusicLoop);
    pauseHold.Hold(LMFSettings::GetPauseTimeScale());
}

// Gives back the pause's own hold only: a panel that stood before the pause, such as the end of the onboarding, still
// holds the game after it.
void LMF_GameController::ResumeGame() {
    pauseHold.Release();
    ButtonPressedSFX();
    Vantorra::Instance().HideAd(AdType::MediumRectangle);
    GameManager::Instance().CurrentGameState = GameState::GameResumed;
    LMF_SFXController::IfAvailable(&LMF_SFXController::ResumMusicLoop);
    Hide(Interface.PauseScreen);
}

void LMF_GameController::HideLevelBrief() {
    briefHold.Release();
    ButtonPressedSFX();
    GameManager::Instance().CurrentGameState = GameState::GameResumed;
    Hide(Interface.LevelBrief);
}

void LMF_GameController::OpenSettings() {
    const Ref<LMF_GameSettings> settings = LMF_GameSettings::Instance();
    if (!settings) {
        return kKitLog.Error("LMF_GameSettings is not present in the scene or it is disabled: OpenSettings()");
    }

    // Settings opened from the pause screen take its place, and give it back when they close: the game stays paused.
    settingsOverPause = Interface.PauseScreen && Interface.PauseScreen->IsActive();
    Hide(Interface.PauseScreen);
    LMF_SFXController::IfAvailable(&LMF_SFXController::PauseMusicLoop);
    GameManager::Instance().CurrentGameState = GameState::GamePaused;
    Event<>& closed = LMF_GameSettings::OnGameSettingsClosed();
    // Unsubscribing first keeps a single subscription however often the settings are opened. With
    // two, the second CloseSettings would find settingsOverPause already cleared and would resume
    // the state and the music behind the pause screen.
    closed.Unsubscribe(*this, &LMF_GameController::CloseSettings);
    closed.Subscribe(*this, &LMF_GameController::CloseSettings);
    settings->OpenSettings(true);
}

void LMF_GameController::CloseSettings() {
    // The flag is read and cleared in one step, so it serves one closing. When it was set, the
    // early return leaves music and state paused for ResumeGame to restore.
    if (std::exchange(settingsOverPause, false)) return Show(Interface.PauseScreen);
    LMF_SFXController::IfAvailable(&LMF_SFXController::ResumMusicLoop);
    GameManager::Instance().CurrentGameState = GameState::GameResumed;
}
