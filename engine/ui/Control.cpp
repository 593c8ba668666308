/*
 * Turns pointer events into two flags, hovered and pressed, and eases one number between the
 * states they stand for.
 */
#include "engine/ui/Control.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kReactionSeconds = 0.09f;

}  // namespace

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a group beside it counts too.
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable;
}

float Control::Emphasis() const {
    const float target = pressed ? -1 : hovered ? 1 : 0;
    // Halfway from hovered to pressed, 0.045 seconds in, this is Lerp(1, -1, 0.5) = 0.
    return Lerp(emphasisAtChange, target, Clamp01((Time::RealNow() - changedAt) / kReactionSeconds));
}

void Control::OnPointerDown(const PointerEventData& /*event*/) { Show(hovered, true); }

void Control::OnDrag(const PointerEventData& event) { Show(hovered, event.isOver); }

void Control::OnPointerUp(const PointerEventData& event) {
    Show(hovered, false);
    if (event.isOver && IsInteractable()) OnClick();
}

void Control::OnHover(bool isOver) { Show(isOver, pressed); }

void Control::Show(bool isHovered, bool isPressed) {
    // Repeated drag events would otherwise restart the easing.
    if (isHovered == hovered && isPressed == pressed) return;
    // Must come before the new time and flags, which Emphasis() reads; the next ease then starts
    // where this one stands.
    emphasisAtChange = Emphasis();
    changedAt = Time::RealNow();
    hovered = isHovered;
    pressed = isPressed;
}
