/*
 * Moves the owner between a stored resting pose and the target in its fields. Play records the
 * resting pose once, rewinds, and hands Pose to a tween as its setter. Rewind uses the same Pose,
 * with fraction 0.
 */
#include "engine/animation/TweenAnimation.h"

void TweenAnimation::Play() {
    // The exchange comes first so that paused is cleared even when the tween has ended.
    const bool resumes = std::exchange(paused, false) && tween.IsRunning();
    if (resumes) return tween.SetPaused(false);

    if (!rest) rest = Owner().Local();
    Rewind();
    tween = Tween::Value(*this, 0, 1, seconds, [this](float fraction) { Pose(fraction); });
    tween.SetEase(ease).SetLoops(loops, loopStyle);
    if (inRealTime) tween.InRealTime();
}

void TweenAnimation::Pause() {
    paused = true;
    tween.SetPaused(true);
}

void TweenAnimation::Rewind() {
    tween.Kill();
    if (rest) Pose(0);
}

void TweenAnimation::OnEnable() {
    if (playWhileShown) Play();
}

void TweenAnimation::OnDisable() {
    if (playWhileShown) Rewind();
}

void TweenAnimation::Pose(float fraction) {
    Transform pose = Owner().Local();
    if (position) pose.position = Lerp(rest->position, *position, fraction);
    if (scale) pose.scale = Lerp(rest->scale, *scale, fraction);
    if (eulerDegrees || spinDegrees != Vec3()) {
        const Quat turned = eulerDegrees ? Slerp(rest->rotation, Euler(*eulerDegrees), fraction) : rest->rotation;
        // Scaling the angles keeps full turns: 360 degrees at fraction 0.5 is a half turn.
        pose.rotation = turned * Euler(spinDegrees * fraction);
    }
    Owner().SetLocal(pose);
}
