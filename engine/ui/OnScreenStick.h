#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

// Acts as the gamepad's left stick, tilted from its object's centre towards the pointer that holds it.
class OnScreenStick : public Component, public PointerHandler {
public:
    // Follows the pointer by its local position.
    Ref<Object> knob;
    float range = 60;  // Canvas units for a full tilt.

    void OnPointerDown(const PointerEventData& event) override { OnDrag(event); }
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& /*event*/) override { Tilt({}); }
    bool ReachesTheWorld() const override { return true; }

private:
    void OnDisable() override { Tilt({}); }
    void Tilt(Vec2 newTilt);

    Vec2 tilt;
};
