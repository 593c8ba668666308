/*
 * Plays music on one audio source and effects on another, and sets the mixer's volumes.
 * Initialized lets menu after menu ask for the same loop without restarting it; stopping the music
 * or fading to the game's tune clears it. A cross-fade is two runs of one routine, with the clip
 * changed between them.
 */
#include "kit/screens/LMF_SFXController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

// Holds pointers to members, so the clip is read from the controller when the sound is played. A
// new effect needs a row here to be found.
constexpr std::pair<SoundType, AudioClipPtr LMF_SFXController::*> kEffects[] = {
    {SoundType::GameSplash, &LMF_SFXController::SplashScreen},
    {SoundType::LevelComplete, &LMF_SFXController::LevelComplete},
    {SoundType::LevelFailed, &LMF_SFXController::LevelFailed},
    {SoundType::ButtonPressed, &LMF_SFXController::ButtonPress},
    {SoundType::CountDown, &LMF_SFXController::CountDown},
    {SoundType::VirtualItemPurchased, &LMF_SFXController::VirtualItemPurchase},
};

}  // namespace

void LMF_SFXController::PlayMusicLoop(SoundType type) {
    if (type == SoundType::GamePlayMusic) {
        PlayMusic(GamePlayMusic);
    } else if (type == SoundType::MenusMusic && !Initialized) {
        Initialized = true;
        BGAudioSource->volume = MenusMusicVolume;
        PlayMusic(MenusMusic);
    }
}

void LMF_SFXController::StopMusicLoop() {
    Initialized = false;
    BGAudioSource->Stop();
}

void LMF_SFXController::CrossFadeMusicLoop(SoundType type) {
    AudioClipPtr clip;
    if (type == SoundType::GamePlayMusic) {
        // Lets the next request for the menu loop start it again, since the game's tune is about
        // to replace it.
        Initialized = false;
        clip = GamePlayMusic;
    } else if (type == SoundType::MenusMusic) {
        clip = MenusMusic;
    }
    StartRoutine(FadeSwitchAudio(SoundFadeDuration, FadeType::Out, clip));
}

void LMF_SFXController::PlaySingleSFX(SoundType type) {
    for (const auto& [effect, clip] : kEffects) {
        if (effect == type) SFXAudioSource->clip = this->*clip;
    }
    SFXAudioSource->Play();
}

void LMF_SFXController::LoadDefaultVolumes() {
    SetSFXVolume(true);
    SetMusicVolume(true);
}

// 0 decibels leaves the group's level unchanged, so on means full volume and not some stored
// value.
void LMF_SFXController::SetVolume(std::string_view parameter, bool on) {
    SoundMixer().SetDecibels(parameter, on ? 0 : AudioMixer::kSilentDecibels);
}

// Both halves end at GamePlayVolume: the old tune is not faded to silence, and that is meant.
Routine LMF_SFXController::FadeSwitchAudio(float duration, FadeType type, AudioClipPtr clip) {
    // With GamePlayVolume at 0.4, the first half runs from 1 to 0.4 and the second from 0 to 0.4.
    const float start = type == FadeType::Out ? 1 : 0;
    for (float done = 0; done <= 1;) {
        const float step = Time::RealDelta() / duration;
        done += step;
        // The last step can carry done past 1, and the clamp keeps the volume from overshooting.
        BGAudioSource->volume = std::lerp(start, GamePlayVolume, std::clamp(done, 0.f, 1.f));
        co_await RealSeconds(step);
    }
    // Ends the chain: only the Out half changes the clip and starts another run.
    if (type == FadeType::In) co_return;
    PlayMusic(clip);
    StartRoutine(FadeSwitchAudio(SoundFadeDuration, FadeType::In, clip));
}

void LMF_SFXController::PlayMusic(AudioClipPtr clip) {
    BGAudioSource->clip = std::move(clip);
    BGAudioSource->Play();
}
