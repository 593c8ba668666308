#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

// The look: a drag on its element of the HUD turns the player's body and tilts the camera, both smoothed.
class CharacterControllerRotation final : public Component, public PointerHandler {
public:
    Ref<Object> characterController;
    Ref<Object> cameraTarget;
    // A look begins only inside it.
    Ref<RectTransform> touchImage;
    // Degrees of pitch; positive looks down.
    float verticalLimitPositive = 60;
    float verticalLimitnegetive = -60;
    float sensitivity = 0.35f;  // Degrees per pixel.
    float smoothness = 10;      // Per second.

    // The view starts as the scene has posed the body and the camera target.
    void Initialize(Object& cc);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool ReachesTheWorld() const override { return true; }

private:
    void OnFrame() override;

    bool isRotating = false;
    // The last one down. Heeding two fingers would make the view jump between them.
    int rotatingPointer = 0;
    Vec2 previousTouchPosition;
    // Yaw and pitch.
    Vec2 currentRotation, targetRotation;
};
