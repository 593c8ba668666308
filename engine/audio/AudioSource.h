#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

// Plays clips through a group of the mixer, whatever the time scale: a sound of the world holds still only while the
// game is held. It plays only while active and enabled: hiding or destroying its object stops it, so a sound that must
// outlast an object needs a source elsewhere.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr firstClip, AudioGroup output = AudioGroup::Effects,
                         AudioOwner of = AudioOwner::World)
        : clip(std::move(firstClip)), group(output), owner(of) {}

    // These two are read by Play.
    AudioClipPtr clip;
    bool loop = false;
    // From 0 to 1, and followed while playing.
    float volume = 1;
    AudioGroup group = AudioGroup::Effects;
    AudioOwner owner = AudioOwner::World;
    bool playWhenShown = false;

    // Starts `clip` from its beginning, in place of the one that was playing. Without a clip it only stops that one.
    void Play();
    // Adds a sound on top of whatever is playing.
    void PlayOneShot(const AudioClipPtr& sound);
    // These three act on the one-shots too. The source stays paused, even with nothing playing, until UnPause, Play or
    // Stop.
    void Stop();
    void Pause();
    void UnPause();

    // False after Pause, but true under the mixer's global pause, while the game is suspended and, for the world's
    // sounds, while it is held.
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool paused = false;
};
