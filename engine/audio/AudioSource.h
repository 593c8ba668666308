#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

// Plays clips through a group of the mixer, whatever the time scale. It plays only while active and enabled: hiding
// or destroying its object stops it, so a sound that must outlast an object needs a source elsewhere.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr firstClip, AudioGroup output = AudioGroup::Effects)
        : clip(std::move(firstClip)), group(output) {}

    // These two are read by Play.
    AudioClipPtr clip;
    bool loop = false;
    // From 0 to 1, and followed while playing.
    float volume = 1;
    AudioGroup group = AudioGroup::Effects;
    bool playWhenShown = false;

    // Starts `clip` from its beginning, in place of the one that was playing. Without a clip it only stops that one.
    void Play();
    // Adds a sound on top of whatever is playing.
    void PlayOneShot(const AudioClipPtr& sound);
    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    // False after Pause, but true under the mixer's global pause and while the game is suspended.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
