#pragma once

#include "engine/render/Camera.h"
#include "game/tools/DangerousItemAction.h"

// The x-ray's own aim, which arms the carried item under the middle of the screen.
class DangerousItemDetectHandler final : public Component {
public:
    LayerMask layerToNotIgnore;

    void Init();
    // Also lets go of the item under the aim, so that another tool's Use cannot take it.
    void Stop();

private:
    Routine AimLoop();
    void PerformRaycast();
    void HandleHit(const Ref<IInteractable>& hit);
    void UnfocusCurrentInteractable();

    Ref<Camera> cam;
    Ref<IInteractable> currentInteractable;
    Ref<DangerousItemAction> _dangerousItemAction;
    // Stays set when the item is destroyed with its guest, so that the Use control still goes.
    bool hasFocus = false;
};
