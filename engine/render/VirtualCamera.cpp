/*
 * Moves the main camera to the newest enabled virtual camera, easing its lens and its turn towards
 * a target. Advance updates the eased values first, and DriveMainCamera then blends them with the
 * object's own rotation.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kTurnSeconds = 0.6f;
// Per second, of what is left.
constexpr float kFollowRate = 7, kZoomRate = 12;

}  // namespace

void VirtualCamera::DriveMainCamera() {
    VirtualCamera* driver = Enabled().Newest();
    if (!driver) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    // Real time: the view must also settle while the game is paused.
    driver->Advance(Time::RealDelta());
    const float share = glm::smoothstep(0.f, 1.f, driver->trackingShare);
    camera->fieldOfView = *driver->shownFieldOfView;
    camera->Owner().SetPosition(driver->Owner().Position());
    camera->Owner().SetRotation(Slerp(driver->Owner().Rotation(), driver->trackingRotation, share));
}

void VirtualCamera::Advance(float seconds) {
    // What is left of the gap shrinks exponentially, whatever the frame rate: after 0.1 s about
    // 30% remains. The first call starts at fieldOfView, without a zoom.
    shownFieldOfView = Lerp(fieldOfView, shownFieldOfView.value_or(fieldOfView), std::exp(-kZoomRate * seconds));

    if (trackingTarget) {
        const Vec3 point = trackingTarget->Position() + trackingTarget->Rotation() * lookAtOffset;
        // With the share still at 0 trackingRotation does not show, so it may jump straight to the
        // target.
        const float follow = trackingShare > 0 ? 1 - std::exp(-kFollowRate * seconds) : 1;
        trackingRotation = Slerp(trackingRotation, LookRotation(point - Owner().Position()), follow);
    }
    // Without a target trackingRotation stays, and the view turns back from it.
    trackingShare = Clamp01(trackingShare + (trackingTarget ? seconds : -seconds) / kTurnSeconds);
}
