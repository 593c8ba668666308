#include "engine/host/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace {

constexpr int kBufferSamples = 1024;  // 23 ms.

void Fill(void* mix, Uint8* bytes, int count) {
    static_cast<VoiceMix*>(mix)->Render({reinterpret_cast<StereoSample*>(bytes), count / sizeof(StereoSample)});
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints eight lines about it. SDL has loaded it if it is there at all.
void SilenceAlsa() {
    using Setter = int (*)(decltype(&IgnoreAlsaError));
    const auto setHandler = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

SoundDevice::SoundDevice() {
    SilenceAlsa();
    // No change of format is allowed, so SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) != 0) return;
    // The mixer's own channels need whole sounds in memory. Its music hook takes a stream.
    Mix_HookMusic(Fill, &mix.emplace());
}

SoundDevice::~SoundDevice() {
    if (!mix) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}

void SoundDevice::Start(VoiceId voice, AudioClipPtr clip, bool loop, VoiceState state) {
    if (mix) mix->Start(voice, std::move(clip), loop, state);
}

void SoundDevice::Change(VoiceId voice, VoiceState state) {
    if (mix) mix->Change(voice, state);
}

void SoundDevice::Stop(VoiceId voice) {
    if (mix) mix->Stop(voice);
}
