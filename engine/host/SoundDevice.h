#pragma once

#include <optional>

#include "engine/audio/VoiceMix.h"

// The machine's loudspeakers. When there are none it takes every order and stays silent.
class SoundDevice : public AudioOutput {
public:
    SoundDevice();
    ~SoundDevice() override;

    void Start(VoiceId voice, AudioClipPtr clip, bool loop, VoiceState state) override;
    void Change(VoiceId voice, VoiceState state) override;
    void Stop(VoiceId voice) override;

private:
    std::optional<VoiceMix> mix;
};
