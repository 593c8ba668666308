#pragma once

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/player/Interfaces.h"
#include "shared/Singleton.h"

// The player's aim: it focuses what lies under the middle of the screen, passes Interact on to that, and throws tools.
class InteractionHandler final : public Singleton<InteractionHandler> {
public:
    // After every throw.
    SceneEvent<> anyEvent;
    Ref<Object> perfumeTemplate, needleTemplate, clothTemplate, bombTemplate;
    // Thrown copies start here and fly along its forward axis.
    Ref<Object> throwOrigin;
    float throwForce = 10;
    float destroyDelay = 5;
    Ref<Image> centerKnob;
    LayerMask layerToIgnore;

    // Also ends a return of the aim that is on its way.
    static void DisablePlayerInteraction();
    // Takes effect half a second later, unless aiming is switched off again meanwhile.
    static void EnablePlayerInteraction();

    void ThrowPerfume() { ThrowObject(*perfumeTemplate); }
    void ThrowNeedle() { ThrowObject(*needleTemplate); }
    void ThrowCloth() { ThrowObject(*clothTemplate); }
    void ThrowBomb() { ThrowObject(*bombTemplate); }

    Ref<IInteractable> Focused() const { return currentInteractable; }

private:
    void OnFirstFrame() override;
    Routine AimLoop();
    void PerformRaycast();
    void HandleHit(const Ref<IInteractable>& hit);
    void UnfocusCurrentInteractable();
    void Interact();
    void ThrowObject(const Object& tool);

    Ref<Camera> cam;
    Ref<IInteractable> currentInteractable;
    // What is aimed at is a guest.
    bool tmp = false;
    // Stays set when the focused object is destroyed, so that the HUD is still put right.
    bool hasFocus = false;
};
