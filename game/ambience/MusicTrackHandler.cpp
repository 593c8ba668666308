#include "game/ambience/MusicTrackHandler.h"

#include "engine/core/Random.h"

void MusicTrackHandler::PlayRandomTrack() {
    if (!audioSource || musicTracks.empty()) return;
    // When a track ends is up to the sound device, so this draw must not shift the run's own.
    audioSource->clip = CosmeticRandom().Pick(musicTracks);
    audioSource->Play();
}

// A paused track has not ended: the next one waits until it has.
void MusicTrackHandler::OnFrame() {
    if (audioSource && !audioSource->IsPlaying() && !audioSource->IsPaused()) PlayRandomTrack();
}
