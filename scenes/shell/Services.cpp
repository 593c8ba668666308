/*
 * Builds the audio controller, the settings and the store, each only if it has no instance yet. A
 * scene can therefore call BringServices whether it is the first of the run or a later one. The
 * builders make the objects, fill in the references that the kit's classes work with, and wire the
 * controls to their methods.
 */
#include "scenes/shell/Services.h"

#include "art/sound/Sounds.h"
#include "engine/core/Application.h"
#include "engine/render/Quality.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_GameSettings.h"
#include "kit/screens/LMF_SFXController.h"
#include "kit/store/LMF_StoreManager.h"
#include "scenes/shell/Store.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;

namespace {

void BuildAudioController() {
    using art::ClipOf, art::Sound;
    Object& object = Object::Create("SFXController");
    auto& audio = object.Add<LMF_SFXController>();
    audio.SplashScreen = ClipOf(Sound::SplashJingle);
    audio.MenusMusic = ClipOf(Sound::MenuTune);
    // The loading screen fades over to it. Once the shift stands, its own tunes take over from the kit's.
    audio.GamePlayMusic = ClipOf(Sound::ShiftSwing);
    audio.LevelComplete = ClipOf(Sound::LevelComplete);
    audio.LevelFailed = ClipOf(Sound::LevelFailed);
    audio.CountDown = ClipOf(Sound::CountDown);
    audio.ButtonPress = ClipOf(Sound::Button);
    audio.VirtualItemPurchase = ClipOf(Sound::Purchase);
    // Both sources start without a clip, since the clips are held by the controller. Only the
    // music loops.
    audio.BGAudioSource = object.Add<AudioSource>(nullptr, AudioGroup::Music, AudioOwner::Shell);
    audio.BGAudioSource->loop = true;
    audio.SFXAudioSource = object.Add<AudioSource>(nullptr, AudioGroup::Effects, AudioOwner::Shell);
}

void AddSwitches(Object& body, LMF_GameSettings& settings) {
    const SwitchParts music = SwitchButton(SettingRow(body, Icon("music-note"), "Music"), "Music");
    music.button->onClick.Wire(settings, &LMF_GameSettings::SetMusicVolume);
    settings.MusicSliderOn = music.on;
    settings.MusicSliderOff = music.off;

    const SwitchParts effects = SwitchButton(SettingRow(body, Icon("volume-high"), "Sound effects"), "Effects");
    effects.button->onClick.Wire(settings, &LMF_GameSettings::SetSFXVolume);
    settings.SFXSliderOn = effects.on;
    settings.SFXSliderOff = effects.off;

    // A second handler for both switches, in addition to the volume handler that each was given
    // above.
    for (const auto& button : {music.button, effects.button}) {
        button->onClick.Wire(settings, &LMF_GameSettings::ButtonPressed);
    }
}

void AddQuality(Object& body, LMF_GameSettings& settings) {
    const Segments choice = SegmentedChoice(SettingRow(body, Icon("monitor"), "Quality"), {"Low", "Medium", "High"});
    // The player reads Low, Medium, High, but the toggles are stored the other way round: High at
    // 0, Medium at 1, Low at 2. The loop below uses the quality constants as indices, so they must
    // follow that order.
    settings.QualityToggles.assign(choice.options.rbegin(), choice.options.rend());
    for (const int level : {Quality::kHigh, Quality::kMedium, Quality::kLow}) {
        settings.QualityToggles[level]->onValueChanged.Wire([settings = Ref(settings), level](bool chosen) {
            // The toggle that is being switched off reports a change as well. Going from Low to
            // High would otherwise apply Low again and press the button twice.
            if (!chosen) return;
            settings->ChangeGraphicsQuality(level);
            settings->ButtonPressed();
        });
    }
}

void AddSensitivity(Object& body, LMF_GameSettings& settings) {
    const auto slider = ValueSlider(SettingRow(body, Icon("eye"), "Sensitivity"), "Sensitivity");
    // The range is set before the handler is wired, so that a value moved by the new limits is not
    // taken for the player's choice.
    slider->minValue = LMF_GameSettings::kLowestSensitivity;
    slider->maxValue = LMF_GameSettings::kHighestSensitivity;
    slider->onValueChanged.Wire(settings, &LMF_GameSettings::OnSensitivityChanged);
    settings.SensitivitySlider = slider;
}

void BuildSettings() {
    Object& screen = Screen("GameSettings", kServiceOrder);
    auto& settings = screen.Add<LMF_GameSettings>();
    const Dialog dialog = Modal(screen, "SettingsPanel", "Settings", {.width = 680, .icon = Icon("settings")});
    settings.SettingsPanel = dialog.root;
    // Closing the panel is what saves the settings. There is no separate save button.
    dialog.close->onClick.Wire(settings, &LMF_GameSettings::SaveSettings);
    AddSwitches(dialog.body, settings);
    AddQuality(dialog.body, settings);
    AddSensitivity(dialog.body, settings);

    // By the next frame the scene's controller has loaded the save, and no sound has started yet. The splash loads it
    // later, and applies it itself.
    Application::Post([settings = Ref(settings)] {
        // The settings may be gone when the posted call runs, so the reference is tested before
        // use. Without a loaded save there is nothing to apply.
        if (settings && SaveData::IsLoaded()) settings->LoadStoredValues();
    });
}

}  // namespace

void BringServices() {
    // Each service is tested by itself, so one that is missing is added without doubling the
    // others.
    if (!LMF_SFXController::Instance()) BuildAudioController();
    if (!LMF_GameSettings::Instance()) BuildSettings();
    if (!LMF_StoreManager::Instance()) BuildStore();
}

}  // namespace scenes
