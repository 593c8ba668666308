/*
 * Turns drags into a target yaw and pitch, which OnFrame then approaches and applies: yaw to the
 * body, pitch to the camera target. Only the pointer that began the look can steer or end it.
 */
#include "game/player/CharacterControllerRotation.h"

#include "engine/core/Time.h"

void CharacterControllerRotation::Initialize(Object& cc) {
    characterController = cc;
    currentRotation.x = EulerAngles(cc.Local().rotation).y;
    if (cameraTarget) currentRotation.y = EulerAngles(cameraTarget->Local().rotation).x;
    // Equal at the start, so the view does not drift before the first drag.
    targetRotation = currentRotation;
}

void CharacterControllerRotation::OnPointerDown(const PointerEventData& event) {
    if (!touchImage || !touchImage->Contains(event.position)) return;
    isRotating = true;
    rotatingPointer = event.pointer;
    previousTouchPosition = event.position;
}

void CharacterControllerRotation::OnPointerUp(const PointerEventData& event) {
    if (event.pointer == rotatingPointer) isRotating = false;
}

void CharacterControllerRotation::OnDrag(const PointerEventData& event) {
    if (!isRotating || event.pointer != rotatingPointer) return;
    // Moving 100 pixels at the default sensitivity adds 35 degrees.
    const Vec2 turn = (event.position - previousTouchPosition) * sensitivity;
    previousTouchPosition = event.position;
    targetRotation.x += turn.x;
    // Pitch falls as y grows, and the limits hold the target, so the smoothed pitch cannot be
    // drawn past them.
    targetRotation.y = glm::clamp(targetRotation.y - turn.y, verticalLimitnegetive, verticalLimitPositive);
}

void CharacterControllerRotation::OnFrame() {
    currentRotation = Lerp(currentRotation, targetRotation, Clamp01(Time::Delta() * smoothness));
    if (characterController) characterController->SetLocalRotation(Euler(0, currentRotation.x, 0));
    if (cameraTarget) cameraTarget->SetLocalRotation(Euler(currentRotation.y, 0, 0));
}
