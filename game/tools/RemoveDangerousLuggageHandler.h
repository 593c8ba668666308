#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/tools/DangerousBagHandler.h"

// A dangerous item in the scanned bag, which the player pulls out.
class RemoveDangerousLuggageHandler final : public Component {
public:
    Ref<DangerousBagHandler> dangerousBagHandler;
    // The item on its way out, with a SplineAnimator; hidden at rest.
    Ref<Object> removedObject;
    Ref<InteractableMaker> interactableMaker;
    // With an AudioSource beside it.
    Ref<ParticleSystem> kapaw;

    void RemoveCat();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Complete(const Ref<NpcHotelViolationsHandler>& bagOwner);
};
