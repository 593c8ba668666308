/*
 * Keeps a list of the voices that should be sounding and mirrors their gain and pause state to the
 * host's output. Start and Stop tell the output at once. Other changes only alter fields, and
 * reach it when SendChanges finds a voice whose state differs from what was last sent. IsPlaying
 * is answered from the list alone, which Advance shortens as voices run out.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"

namespace {

std::optional<std::size_t> GroupOf(std::string_view parameter) {
    if (parameter == "MusicVolume") return static_cast<std::size_t>(AudioGroup::Music);
    if (parameter == "SFXVolume") return static_cast<std::size_t>(AudioGroup::Effects);
    return std::nullopt;
}

// Amplitude, not power: -20 gives 0.1. At the floor the gain is exactly 0, not the 0.0001 that the
// formula would give.
float GainOf(float decibels) { return decibels <= AudioMixer::kSilentDecibels ? 0 : std::pow(10.f, decibels / 20); }

AudioOutput& Output() { return Host::Current().Sound(); }

}  // namespace

AudioMixer& AudioMixer::Current() { return PerRun<AudioMixer>(); }

void AudioMixer::SetDecibels(std::string_view parameter, float value) {
    if (const auto group = GroupOf(parameter)) decibels[*group] = value;
}

std::optional<float> AudioMixer::Decibels(std::string_view parameter) const {
    const auto group = GroupOf(parameter);
    return group ? std::optional(decibels[*group]) : std::nullopt;
}

void AudioMixer::Advance(double realSeconds) {
    for (Voice& voice : voices) {
        // Goes by the state last sent, since that is what the output has been following since
        // then.
        if (!voice.sent.paused) voice.secondsLeft -= realSeconds;
    }
    // The output is not told: what has run its length is left to ring out.
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void AudioMixer::SendChanges(bool appSilenced) {
    silenced = appSilenced;
    held = Time::IsHeld();
    for (Voice& voice : voices) {
        // The assignment notes the state as it goes out, so an unchanged voice costs no call next
        // time.
        if (const VoiceState state = StateOf(voice); state != voice.sent) Output().Change(voice.id, voice.sent = state);
    }
}

void AudioMixer::Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot) {
    // A sound of the world that begins under a pause waits for the game, as one that began before it does.
    held = Time::IsHeld();
    const bool loop = source.loop && !oneShot;
    // Counting up before use keeps 0, which is VoiceId::None, from naming a voice. Infinite
    // seconds never run down, so a loop stays listed until it is stopped.
    Voice voice{VoiceId{++voicesStarted}, source, loop ? INFINITY : clip->seconds, oneShot};
    voice.sent = StateOf(voice);
    voices.push_back(voice);
    Output().Start(voice.id, clip, loop, voice.sent);
}

void AudioMixer::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!voice.IsOf(source) || (voice.oneShot && !oneShotsToo)) return false;
        Output().Stop(voice.id);
        return true;
    });
}

void AudioMixer::Pause(const AudioSource& source, bool value) {
    for (Voice& voice : voices) {
        if (voice.IsOf(source)) voice.paused = value;
    }
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.IsOf(source) && !voice.paused; });
}

VoiceState AudioMixer::StateOf(const Voice& voice) const {
    // The source must still exist here. AudioSource::OnDisable sees to that by stopping all its
    // voices, one-shots included.
    const AudioSource& source = *voice.source;
    const float groupGain = GainOf(decibels[static_cast<std::size_t>(source.group)]);
    const bool waitsForGame = held && source.owner == AudioOwner::World;
    // Volume 0.5 in a group at -20 decibels gives 0.5 * 0.1 = 0.05.
    return {Clamp01(source.volume) * groupGain, voice.paused || paused || silenced || waitsForGame};
}

bool AudioMixer::Voice::IsOf(const AudioSource& other) const { return source.GetHandle() == other.GetHandle(); }
