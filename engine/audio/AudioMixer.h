#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Ref.h"

class AudioSource;

enum class AudioGroup { Music, Effects };

// Whose sound a source plays. The world's hold still while the game is held, by a pause or by a panel that stops play,
// and go on from where they were once it runs again. The shell's, its music and the sounds of its menus and panels,
// play on: the shell pauses its music itself.
enum class AudioOwner { World, Shell };

// The run's mixer: every sound passes through one of its two groups. It follows what is playing on the real clock,
// which stands still for sounds while the game is suspended or in the background, and for the world's while the game is
// held.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80;

    static AudioMixer& Current();

    // The exposed parameters are "MusicVolume" and "SFXVolume". Both start at 0, and any other name is ignored.
    void SetDecibels(std::string_view parameter, float value);
    std::optional<float> Decibels(std::string_view parameter) const;

    // The global pause holds every sound where it is.
    void SetPaused(bool value) { paused = value; }

    // Called by the runtime as a frame begins and as it ends, in the background too.
    void Advance(double realSeconds);
    void SendChanges(bool appSilenced);

private:
    friend class AudioSource;

    struct Voice {
        VoiceId id;
        Ref<AudioSource> source;
        double secondsLeft;
        bool oneShot;
        bool paused = false;
        VoiceState sent;

        bool IsOf(const AudioSource& other) const;
    };

    void Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot);
    void Stop(const AudioSource& source, bool oneShotsToo);
    void Pause(const AudioSource& source, bool value);
    bool IsPlaying(const AudioSource& source) const;
    VoiceState StateOf(const Voice& voice) const;

    std::vector<Voice> voices;
    std::array<float, 2> decibels{};
    std::uint64_t voicesStarted = 0;
    bool paused = false, silenced = false, held = false;
};
