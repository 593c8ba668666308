/*
 * Keeps the settings panel, the live save record and the running game in step. LoadStoredValues
 * copies the record's switches into isMusic and isSfx and applies them; the change handlers then
 * update the record and the game together. SaveSettings and DiscardSettings both end through
 * CloseSettings, and only the former writes the file.
 */
#include "kit/screens/LMF_GameSettings.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_SFXController.h"

namespace {

struct SettingsEvents {
    Event<> closed;
    Event<float> sensitivityChanged;
};

}  // namespace

Event<>& LMF_GameSettings::OnGameSettingsClosed() { return PerRun<SettingsEvents>().closed; }

Event<float>& LMF_GameSettings::SensitivityChanged() { return PerRun<SettingsEvents>().sensitivityChanged; }

// A stored 0.9 comes back as 0.65 and 0.01 as 0.05, while the record keeps the number as it was
// stored.
std::optional<float> LMF_GameSettings::ChosenSensitivity() {
    const float stored = SaveData::Instance().sensitivity;
    if (stored <= 0) return std::nullopt;
    return std::clamp(stored, kLowestSensitivity, kHighestSensitivity);
}

void LMF_GameSettings::OnCreate() {
    SingletonPersistent::OnCreate();
    if (IsInstance()) Hide(SettingsPanel);
}

void LMF_GameSettings::LoadStoredValues() {
    const SaveData& record = SaveData::Instance();
    isMusic = record.MusicVolume;
    UpdateMusicUI();
    isSfx = record.SFXVolume;
    UpdateSFXUI();
    Quality::SetLevel(record.GraphicsQuality);
    LMF_SFXController::IfAvailable(&LMF_SFXController::SetMusicVolume, isMusic);
    LMF_SFXController::IfAvailable(&LMF_SFXController::SetSFXVolume, isSfx);
}

void LMF_GameSettings::UpdateMusicUI() {
    Show(MusicSliderOn, isMusic);
    Show(MusicSliderOff, !isMusic);
}

void LMF_GameSettings::UpdateSFXUI() {
    Show(SFXSliderOn, isSfx);
    Show(SFXSliderOff, !isSfx);
}

void LMF_GameSettings::SetMusicVolume() {
    // One assignment turns over both the field and the record, so they cannot part here.
    SaveData::Instance().MusicVolume = isMusic = !isMusic;
    LMF_SFXController::IfAvailable(&LMF_SFXController::SetMusicVolume, isMusic);
    UpdateMusicUI();
}

void LMF_GameSettings::SetSFXVolume() {
    SaveData::Instance().SFXVolume = isSfx = !isSfx;
    LMF_SFXController::IfAvailable(&LMF_SFXController::SetSFXVolume, isSfx);
    UpdateSFXUI();
}

void LMF_GameSettings::ChangeGraphicsQuality(int level) {
    SaveData::Instance().GraphicsQuality = level;
    Quality::SetLevel(level);
}

// A level set this way lasts until the record's own is applied again, as SaveSettings and
// DiscardSettings both do.
void LMF_GameSettings::SetGraphicsToggle(int level) { Quality::SetLevel(level); }

void LMF_GameSettings::OnSensitivityChanged(float value) {
    SaveData::Instance().sensitivity = value;
    // Listeners get the value as ChosenSensitivity limits it, not the raw one; after a 0 they get
    // DefaultSensitivity.
    SensitivityChanged().Raise(ChosenSensitivity().value_or(DefaultSensitivity));
}

void LMF_GameSettings::OpenSettings(bool stopTime) {
    Show(SettingsPanel);
    ButtonPressed();
    if (stopTime) hold.Hold(LMFSettings::GetPauseTimeScale());
    UpdateMusicUI();
    UpdateSFXUI();
    ShowQualityAndSensitivity();
}

void LMF_GameSettings::ShowQualityAndSensitivity() {
    // The bound covers a list left empty or shorter than the number of levels.
    if (Quality::Level() < std::ssize(QualityToggles)) QualityToggles[Quality::Level()]->SetOnWithoutNotify(true);
    // Set silently: a notification that reached OnSensitivityChanged would store the default as
    // though the player had chosen it.
    if (SensitivitySlider) SensitivitySlider->SetValueWithoutNotify(ChosenSensitivity().value_or(DefaultSensitivity));
}

void LMF_GameSettings::CloseSettings() {
    hold.Release();
    // Listeners run with the hold already released but the panel not yet hidden.
    OnGameSettingsClosed().Raise();
    ButtonPressed();
    Hide(SettingsPanel);
}

void LMF_GameSettings::SaveSettings() {
    SaveData& record = SaveData::Instance();
    record.MusicVolume = isMusic;
    record.SFXVolume = isSfx;
    // With 1 in the record and 2 set through SetGraphicsToggle, the level returns to 1 here.
    Quality::SetLevel(record.GraphicsQuality);
    CloseSettings();
    // Written last, so a change that a listener of the closing makes to the record goes into the
    // same file.
    LMF_SaveSystem::SaveProgress();
}

void LMF_GameSettings::DiscardSettings() {
    LoadStoredValues();
    CloseSettings();
}

void LMF_GameSettings::ButtonPressed() { LMF_SFXController::Play(SoundType::ButtonPressed); }
