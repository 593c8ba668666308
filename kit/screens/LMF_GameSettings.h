#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "shared/SingletonPersistent.h"

class Slider;
class Toggle;

// The settings panel. Every change applies and reaches the live save record at once; SaveSettings writes the file.
class LMF_GameSettings : public SingletonPersistent<LMF_GameSettings> {
public:
    // The slider's range, in degrees of turn for each pixel of a drag.
    static constexpr float kLowestSensitivity = 0.05f, kHighestSensitivity = 0.65f;

    static Event<>& OnGameSettingsClosed();
    // Raised with the slider's value.
    static Event<float>& SensitivityChanged();
    // Within that range, whatever the save file holds. Nothing while the player has never chosen one.
    static std::optional<float> ChosenSensitivity();

    Ref<Object> SettingsPanel;
    // Of each pair exactly one is shown.
    Ref<Object> MusicSliderOn, MusicSliderOff, SFXSliderOn, SFXSliderOff;
    // These may be left out. They are set to what is in force whenever the panel opens.
    std::vector<Ref<Toggle>> QualityToggles;  // By level.
    Ref<Slider> SensitivitySlider;
    // The look's own, for the slider to show until the player chooses.
    float DefaultSensitivity = 0.35f;

    void Initialize() { LoadStoredValues(); }
    // Applies the record's switches and quality. The splash calls it; a scene that is started on its own must.
    void LoadStoredValues();
    void UpdateMusicUI();
    void UpdateSFXUI();

    // Each call turns the switch over.
    void SetMusicVolume();
    void SetSFXVolume();
    void ChangeGraphicsQuality(int level);
    // Leaves the record alone.
    void SetGraphicsToggle(int level);
    void OnSensitivityChanged(float value);

    void OpenSettings(bool stopTime);
    // Restores the default time scale, however the panel was opened.
    void CloseSettings();
    void SaveSettings();
    // Writes nothing and undoes nothing: the changes are in the record, and reach the file with the next save.
    void DiscardSettings();
    void ButtonPressed();

private:
    void OnCreate() override;
    void ShowQualityAndSensitivity();

    bool isSfx = true, isMusic = true;
    TimeHold hold;  // While the panel, opened to stop time, shows.
};
