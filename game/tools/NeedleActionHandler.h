#pragma once

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Event.h"
#include "game/tools/HandTool.h"
#include "game/tools/RaiseEventTrigger.h"

// The needle. Each Use jabs, and a jab at a guest pinches the guest at the desk.
class NeedleActionHandler final : public HandTool {
public:
    NeedleActionHandler() : HandTool({.offersUseAtOnce = true, .hidesExtras = false}) {}

    Ref<TweenAnimation> dt;
    Ref<RaiseEventTrigger> evt;
    SceneEvent<> sfxEvent;
    float rayDistance = 5;

    void UseThis() override { Action(); }
    void Throw() override;
    Ref<Object> GetObjectPlayerIsLookingAt() const { return ObjectInView(rayDistance); }

private:
    void Action();
};
