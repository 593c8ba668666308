#pragma once

#include "engine/animation/Animator.h"

// On the thrown bomb: it explodes at each guest whom it touches, and the guest faints.
class ImpactParticleSpawner final : public Component {
public:
    // Optional.
    Ref<Object> explosionTemplate;
    float DelayFx = 3;  // Seconds that the explosion's copy lasts.
    float faintDuration = 2.5f;
    std::string faintBoolName = "Fainted";
    std::string idleStateName = "Idle";

private:
    void OnTriggerEnter(Collider& other) override;
    void Explode();

    Ref<Animator> npcAnimator;
};
