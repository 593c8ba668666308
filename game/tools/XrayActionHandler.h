#pragma once

#include "engine/animation/TweenAnimation.h"
#include "game/player/Interfaces.h"
#include "game/tools/ChangeToHologramHandler.h"

// The x-ray in the player's hand, which shows the current guest as a hologram. Its object stays active, and also has
// a DangerousItemDetectHandler.
class XrayActionHandler final : public Component, public IActions {
public:
    // Brings the tool up.
    Ref<TweenAnimation> equip;

    void Equip() override;
    void DeEquip() override;
    // Up, and not on its way down.
    bool IsHeld() const { return _isEquiped && !_tween.IsRunning(); }

private:
    Routine SwitchOffBodyCollider();

    // Until the tool is all the way down again.
    bool _isEquiped = false;
    Tween _tween;
    Ref<ChangeToHologramHandler> _changeToHologramHandler;
    Job offerThrow;
};
