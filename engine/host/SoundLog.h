#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

// The headless host's loudspeakers: a record of what was played, by the clips' names. Nothing is synthesised.
class SoundLog : public AudioOutput {
public:
    // Also counts what was played with its group switched off.
    int TimesPlayed(std::string_view clipName) const;
    // What can be heard now, oldest first.
    std::vector<std::string> Audible() const;

    // Called by the host as its clock moves.
    void Advance(double seconds);

    void Start(VoiceId voice, AudioClipPtr clip, bool loop, VoiceState state) override;
    void Change(VoiceId voice, VoiceState state) override;
    void Stop(VoiceId voice) override;

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        VoiceState state;
        double secondsLeft;
    };

    std::vector<Voice> voices;
    std::map<std::string, int, std::less<>> timesPlayed;
};
