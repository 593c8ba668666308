#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

// A guest's cry of pain, from the audio source of its own object.
class NpcSfxHandler final : public Component {
public:
    // At least one.
    std::vector<AudioClipPtr> ouch;

    void SayOuch() {
        if (aud) aud->PlayOneShot(Random().Pick(ouch));
    }

private:
    void OnFirstFrame() override { aud = Owner().Get<AudioSource>(); }

    Ref<AudioSource> aud;
};
