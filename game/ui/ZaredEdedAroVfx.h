#pragma once

#include "engine/render/ParticleSystem.h"

// A puff when its object is shown, and another when it is hidden.
class ZaredEdedAroVfx final : public Component {
public:
    // Outside its own object.
    Ref<ParticleSystem> vfx;

private:
    void OnEnable() override { Puff(); }
    void OnDisable() override { Puff(); }
    void Puff() {
        if (vfx) vfx->Play();
    }
};
