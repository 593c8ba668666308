#pragma once

#include "engine/animation/TweenAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/tools/HandTool.h"

// The perfume spray. Use switches it on and off; held on a smelling guest for two seconds, it clears the smell.
class AerosolActionHandler final : public HandTool {
public:
    AerosolActionHandler() : HandTool({.offersUseAtOnce = true, .hidesExtras = true}) {}

    LayerMask layerToNotIgnore;
    Ref<TweenAnimation> dt;
    Ref<ParticleSystem> _particles;
    Ref<AudioSource> audio;

    void UseThis() override;
    void UnUseThis() override;
    void Throw() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ActionStart();
    void ActionEnd();
    // Aborts a removal that is under way.
    void CheckForCompletion();
    Routine AimLoop();
    Routine MistLoop();
    void PerformRaycast();
    void Complete();
    void SwapUseHandler(void (IUseThis::*from)(), void (IUseThis::*to)());

    Ref<Camera> cam;
    bool _isStarted = false, _isCompleted = false;
    Ref<NpcHotelViolationsHandler> _npcHotel;
    Tween t;
};
