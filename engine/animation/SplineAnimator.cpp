/*
 * Advances the elapsed time of each enabled, playing animator and derives its place on the spline
 * from that time alone.
 */
#include "engine/animation/SplineAnimator.h"

#include "engine/core/Time.h"

void SplineAnimator::Restart(bool play) {
    elapsed = 0;
    playing = play;
    Place();
}

void SplineAnimator::AdvanceAll() {
    Enabled().ForEach([](SplineAnimator& animator) {
        if (!animator.playing) return;
        animator.elapsed += Time::Delta();
        animator.playing = animator.container && animator.elapsed < animator.seconds;
        // Placed on the last step too, where the clamped fraction of 1 gives the exact end.
        animator.Place();
    });
}

void SplineAnimator::Place() {
    if (!container) return;
    const float fraction = Eased(ease, Clamp01(elapsed / seconds));
    Owner().SetPosition(container->PointAt(fraction));
    if (faceAlongPath) Owner().SetRotation(LookRotation(container->DirectionAt(fraction)));
}
