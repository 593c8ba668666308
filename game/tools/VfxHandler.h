#pragma once

#include "engine/render/ParticleSystem.h"

// Makes a guest sparkle for a second.
class VfxHandler final : public Component {
public:
    Ref<ParticleSystem> sparkle;

    void PlaySparkle() {
        sparkle->Play();
        CallAfter(RealSeconds(1), [this] { sparkle->Stop(); });
    }
};
