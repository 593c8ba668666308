#pragma once

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/player/Interfaces.h"

// An item that a guest carries on the body, and that Use takes away while the x-ray is aimed at it.
class DangerousItemAction final : public Component, public IUseThis {
public:
    Ref<NpcHotelViolationsHandler> npc;
    // Outside the item's object, which is hidden as they play.
    Ref<ParticleSystem> parti;
    SceneEvent<> sfxEvent;
    // Armed: the x-ray's aim rests on it.
    bool useThis = false;

    // A hidden item stays unsubscribed.
    void Subscribe();
    void Unsubscribe();
    void UseThis() override;

private:
    void OnDisable() override { Unsubscribe(); }
};
