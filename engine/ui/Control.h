#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

// What buttons, toggles and on-screen keys share: with their children they swell under the mouse, sink under a press
// and turn grey when they are not interactable.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    // Off for a control that should not swell and sink, such as a backdrop.
    bool reacts = true;

    // Also asks the canvas groups above.
    bool IsInteractable() const;
    // From -1, pressed, to 1, hovered. It eases in real time.
    float Emphasis() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnHover(bool isOver) override;

protected:
    // Pressed and released over the control.
    virtual void OnClick() {}

private:
    void Show(bool isHovered, bool isPressed);

    bool hovered = false, pressed = false;
    float emphasisAtChange = 0;
    double changedAt = 0;
};
