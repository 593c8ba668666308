/*
 * Sets up the main menu, starts the chosen game mode and opens the settings, store, exit, sharing
 * and rating functions. The play buttons go through Play, which lets one request through, records
 * the mode in GameManager and then has LoadNextScene pick the scene from that record. The other
 * buttons act at once and leave the scene's leaving state alone. The spotlight ad is asked for in
 * OnCreate and hidden in OnDestroy, so it lasts as long as the menu.
 */
#include "kit/screens/LMF_MainMenu.h"

#include "engine/core/Application.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_GameSettings.h"
#include "kit/screens/LMF_SFXController.h"
#include "kit/store/LMF_StoreManager.h"
#include "mediation/Vantorra.h"
#include "platform/native/NativeDialogs.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

void LMF_MainMenu::OnCreate() {
    // InitializeController has run by the time this returns, so the buttons are set before the ads
    // are requested.
    InitializeWithGame();
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::MainMenu);
    Vantorra::Instance().ShowSpotlightAd();
}

void LMF_MainMenu::InitializeController() {
    Hide(MainMenuUI.ExitScreen);
    Show(MainMenuUI.LevelsButton, EnableLevelsMode);
    Show(MainMenuUI.SurvivalButton, EnableSurvivalMode);
    Show(MainMenuUI.SandboxButton, EnableSandboxMode);
    if (LMFSettings::GetPlatform() == Platforms::UDP) Hide(MainMenuUI.RateUs, MainMenuUI.MoreGames, MainMenuUI.Share);
    if (LMFSettings::GetProjectStage() == Stage::PRODUCTION) Hide(MainMenuUI.Reset);
}

void LMF_MainMenu::OnFirstFrame() {
    // A paused menu loop still counts as playing, and PlayMusicLoop would leave it paused. It has
    // to be resumed first.
    LMF_SFXController::IfAvailable(&LMF_SFXController::ResumMusicLoop);
    LMF_SFXController::IfAvailable(&LMF_SFXController::PlayMusicLoop, SoundType::MenusMusic);
}

void LMF_MainMenu::OnDestroy() {
    // Teardown may find no facade, and then there is nothing to hide.
    if (const Ref<Vantorra> facade = Vantorra::Existing()) facade->HideSpotlightAd();
}

bool LMF_MainMenu::Play(GameMode mode) {
    if (!BeginLeaving()) return false;
    GameManager::Instance().SessionStartScene = CurrentScene;
    // Must be set before LoadNextScene, which takes no argument and reads the mode from here.
    GameManager::Instance().CurrentGameMode = mode;
    LoadNextScene();
    return true;
}

void LMF_MainMenu::PlaySandboxMode() {
    // The ad depends on the result, so repeated presses do not ask for it again.
    if (Play(GameMode::SandboxMode)) Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::MainMenu);
}

void LMF_MainMenu::LoadNextScene() {
    switch (GameManager::Instance().CurrentGameMode) {
        case GameMode::LevelMode: return LeaveFor(LevelsModeScene);
        case GameMode::SurvivalMode: return LeaveFor(SurvivalModeScene);
        case GameMode::SandboxMode: return LeaveFor(SandboxModeScene);
        // ClassicMode, for one, ends up here.
        default: return LeaveFor(NextScene);
    }
}

void LMF_MainMenu::OpenSettingsScreen() {
    ButtonPressed();
    // Without a settings object the press only makes its sound, whereas a missing store is logged
    // as an error.
    if (const Ref<LMF_GameSettings> settings = LMF_GameSettings::Instance()) settings->OpenSettings(false);
}

void LMF_MainMenu::OpenExitScreen() {
    ButtonPressed();
    Show(MainMenuUI.ExitScreen);
}

void LMF_MainMenu::CloseExitScreen() {
    ButtonPressed();
    Hide(MainMenuUI.ExitScreen);
}

void LMF_MainMenu::ExitGame() { Application::Quit(); }

void LMF_MainMenu::OpenGameStore() {
    ButtonPressed();
    if (const Ref<LMF_StoreManager> store = LMF_StoreManager::Instance()) return store->OpenStore(false);
    kKitLog.Error("LMF_StoreManager is not present in the scene or it is disabled: OpenGameStore()");
}

void LMF_MainMenu::PrivacyDialogue() { Vantorra::Instance().ShowConsentDialogue(); }

void LMF_MainMenu::OpenMoreGames() {
    ButtonPressed();
    // With no link configured, nothing opens.
    if (const std::optional<std::string> link = LMFSettings::GetMoreGamesURL()) SharedUtils::OpenLink(*link);
}

// Google and Apple get the platform's own review request, Amazon gets a link, and on other
// platforms the button does nothing.
void LMF_MainMenu::RateGame() {
    const Platforms store = LMFSettings::GetPlatform();
    if (store == Platforms::Google || store == Platforms::Apple) platform::RequestReview();
    if (store == Platforms::Amazon) SharedUtils::OpenLink(*LMFSettings::GetRateUsURL());
}

void LMF_MainMenu::ShareGame() {
    const std::string text = fmt::format("{}\n Get this game now , It is awesome !", platform::kProductName);
    platform::ShowShareSheet(text, LMFSettings::GetRateUsURL().value_or(""), [](platform::ShareResult result) {
        // Thanks are given only for a completed share; any other result ends silently.
        if (result != platform::ShareResult::Done) return;
        platform::ShowAlert({"Share Successfull", "Thank you for sharing our game."});
    });
}

void LMF_MainMenu::ResetGame() { SaveData::Reset(); }
