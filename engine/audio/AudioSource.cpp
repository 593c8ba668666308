/*
 * Turns a component's calls into calls on the run's mixer, which holds the voices. The source
 * itself keeps only its settings and the paused flag.
 */
#include "engine/audio/AudioSource.h"

void AudioSource::Play() {
    paused = false;
    // One-shots are spared, so only the main clip restarts.
    AudioMixer::Current().Stop(*this, false);
    if (clip && IsActiveAndEnabled()) AudioMixer::Current().Start(*this, clip, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound) {
    if (sound && IsActiveAndEnabled()) AudioMixer::Current().Start(*this, sound, true);
}

void AudioSource::Stop() {
    paused = false;
    AudioMixer::Current().Stop(*this, true);
}

void AudioSource::Pause() {
    paused = true;
    AudioMixer::Current().Pause(*this, true);
}

void AudioSource::UnPause() {
    paused = false;
    AudioMixer::Current().Pause(*this, false);
}

bool AudioSource::IsPlaying() const { return AudioMixer::Current().IsPlaying(*this); }

void AudioSource::OnEnable() {
    if (playWhenShown) Play();
}

// Takes the one-shots too, so no voice is left referring to a source that is gone.
void AudioSource::OnDisable() { Stop(); }
