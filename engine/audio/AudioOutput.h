#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

// Names one performance of a clip. No two of a run share a number.
enum class VoiceId : std::uint64_t { None };

struct VoiceState {
    float gain = 1;
    bool paused = false;

    friend bool operator==(VoiceState, VoiceState) = default;
};

// Where the host takes the run's sound. Nothing flows back, so a run is the same whether or not it is heard.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The voice ends by itself unless it loops. The other two ignore one that has ended.
    virtual void Start(VoiceId voice, AudioClipPtr clip, bool loop, VoiceState state) = 0;
    virtual void Change(VoiceId voice, VoiceState state) = 0;
    virtual void Stop(VoiceId voice) = 0;
};
