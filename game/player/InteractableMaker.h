#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Outline.h"
#include "game/player/Interfaces.h"

// Makes its object something to aim at: outlined while in focus, and acting as the scene has wired it.
class InteractableMaker final : public Component, public IInteractable {
public:
    SceneEvent<> anyEvent, deInteractEvent;
    // Takes the desk hub's other outline profile.
    bool isRootChildrenProfileForOutline = false;

    bool CanInteract() const override { return canInteract; }
    void SetCanInteract(bool value) override { canInteract = value; }
    void Focus() override { Highlight(true); }
    void UnFocus() override { Highlight(false); }
    void Interact() override { anyEvent.Invoke(); }
    void DeInteract() override { deInteractEvent.Invoke(); }

private:
    void OnCreate() override;
    void Highlight(bool on);

    Ref<Outline> _outline;
    bool canInteract = false;
};

// Does nothing for an object that is no interactable.
void SetCanInteract(const Object& object, bool value);
