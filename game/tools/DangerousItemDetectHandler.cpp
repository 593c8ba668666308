/*
 * Casts a ray at the end of each frame and rebuilds the focus from nothing: the old item is
 * disarmed first, then the one that is hit is armed. At most one item is therefore armed by this
 * aim at a time. Stop ends the loop and drops the focus.
 */
#include "game/tools/DangerousItemDetectHandler.h"

#include "game/Layers.h"
#include "game/player/Aim.h"
#include "game/ui/UIManager.h"

namespace {
constexpr float kReach = 3;
}

void DangerousItemDetectHandler::Init() {
    cam = Camera::Main();
    StartRoutine(AimLoop());
}

void DangerousItemDetectHandler::Stop() {
    StopAllRoutines();
    UnfocusCurrentInteractable();
}

Routine DangerousItemDetectHandler::AimLoop() {
    while (true) {
        co_await EndOfFrame();
        PerformRaycast();
    }
}

void DangerousItemDetectHandler::PerformRaycast() {
    UnfocusCurrentInteractable();
    const auto hit = Physics::Raycast(AimRay(*cam), kReach, layerToNotIgnore);
    // The focus has already been dropped here, so looking away needs no further step.
    if (!hit || hit->object->tag != Tag::DangerousItem) return;

    hasFocus = true;
    _dangerousItemAction = hit->object->Get<DangerousItemAction>();
    if (_dangerousItemAction) _dangerousItemAction->useThis = true;
    OfferUseControl(true);
    HandleHit(hit->object->Get<IInteractable>());
}

void DangerousItemDetectHandler::HandleHit(const Ref<IInteractable>& hit) {
    currentInteractable = hit;
    if (hit) hit->Focus();
}

void DangerousItemDetectHandler::UnfocusCurrentInteractable() {
    // Does nothing without a focus, so an idle aim does not hide the Use control on each frame.
    if (!std::exchange(hasFocus, false)) return;
    // The item may have been destroyed since the last frame, hence the check.
    if (_dangerousItemAction) _dangerousItemAction->useThis = false;
    _dangerousItemAction = nullptr;
    OfferUseControl(false);
    if (currentInteractable) currentInteractable->UnFocus();
    currentInteractable = nullptr;
}
