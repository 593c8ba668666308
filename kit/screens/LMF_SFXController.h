#pragma once

#include "engine/audio/AudioSource.h"
#include "shared/SingletonPersistent.h"

enum class SoundType {
    GameSplash,
    MenusMusic,
    GamePlayMusic,
    LevelComplete,
    LevelFailed,
    ButtonPressed,
    CountDown,
    VirtualItemPurchased
};

// Plays the shell's music and interface sounds, and switches the mixer's two groups on and off.
class LMF_SFXController : public SingletonPersistent<LMF_SFXController> {
public:
    enum class FadeType { In, Out };

    // Of each half of a cross-fade.
    float SoundFadeDuration = 0.5f;
    AudioClipPtr SplashScreen, MenusMusic, GamePlayMusic;
    float MenusMusicVolume = 1, GamePlayVolume = 1;
    AudioClipPtr LevelComplete, LevelFailed, CountDown, ButtonPress, VirtualItemPurchase;
    // The first must loop and be in the music group.
    Ref<AudioSource> BGAudioSource, SFXAudioSource;

    // A scene may have no controller, and is then silent: IfAvailable(&LMF_SFXController::PauseMusicLoop).
    template <class... Args>
    static void IfAvailable(void (LMF_SFXController::*operation)(Args...), Args... args) {
        if (const Ref<LMF_SFXController> controller = Instance()) (*controller.*operation)(args...);
    }
    // PlaySingleSFX, if there is a controller.
    static void Play(SoundType type) { IfAvailable(&LMF_SFXController::PlaySingleSFX, type); }

    // The menu loop runs on unbroken from one menu to the next.
    void PlayMusicLoop(SoundType type);
    void PauseMusicLoop() { BGAudioSource->Pause(); }
    void ResumMusicLoop() { BGAudioSource->UnPause(); }
    void StopMusicLoop();
    void CrossFadeMusicLoop(SoundType type);
    // Cuts the effect that is still sounding.
    void PlaySingleSFX(SoundType type);

    void SetMusicVolume(bool on) { SetVolume("MusicVolume", on); }
    void SetSFXVolume(bool on) { SetVolume("SFXVolume", on); }
    void Initialize() { LoadDefaultVolumes(); }
    void LoadDefaultVolumes();

private:
    static AudioMixer& SoundMixer() { return AudioMixer::Current(); }
    static void SetVolume(std::string_view parameter, bool on);

    Routine FadeSwitchAudio(float duration, FadeType type, AudioClipPtr clip);
    void PlayMusic(AudioClipPtr clip);

    // The menu loop counts as playing.
    bool Initialized = false;
};
