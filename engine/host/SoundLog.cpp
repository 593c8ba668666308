/*
 * Plays nothing, but keeps a list of the voices under way and a count of starts per clip name.
 * Time passes only through Advance, which drops the voices that have run out; new voices join at
 * the end, so the list stays oldest first.
 */
#include "engine/host/SoundLog.h"

#include <algorithm>
#include <cmath>

int SoundLog::TimesPlayed(std::string_view clipName) const {
    const auto found = timesPlayed.find(clipName);
    return found == timesPlayed.end() ? 0 : found->second;
}

std::vector<std::string> SoundLog::Audible() const {
    std::vector<std::string> names;
    for (const Voice& voice : voices) {
        if (voice.state.gain > 0 && !voice.state.paused) names.push_back(voice.clip->name);
    }
    return names;
}

void SoundLog::Advance(double seconds) {
    for (Voice& voice : voices) {
        // A paused voice keeps its remaining time.
        if (!voice.state.paused) voice.secondsLeft -= seconds;
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void SoundLog::Start(VoiceId voice, AudioClipPtr clip, bool loop, VoiceState state) {
    ++timesPlayed[clip->name];
    // Infinity less any seconds stays infinite, so a loop ends only through Stop.
    voices.push_back({voice, clip, state, loop ? INFINITY : clip->seconds});
}

void SoundLog::Change(VoiceId voice, VoiceState state) {
    if (const auto found = std::ranges::find(voices, voice, &Voice::id); found != voices.end()) found->state = state;
}

void SoundLog::Stop(VoiceId voice) {
    std::erase_if(voices, [voice](const Voice& each) { return each.id == voice; });
}
