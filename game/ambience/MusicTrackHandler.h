#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

// Plays random tracks, one after another.
class MusicTrackHandler final : public Component {
public:
    Ref<AudioSource> audioSource;
    std::vector<AudioClipPtr> musicTracks;

    // The same track may come twice in a row. Without tracks it does nothing.
    void PlayRandomTrack();

private:
    void OnFirstFrame() override { PlayRandomTrack(); }
    void OnFrame() override;
};
