#include "engine/animation/SplineAnimator.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

void SplineAnimator::Restart(bool play) {
    elapsed = 0;
    playing = play;
    Place();
}

void SplineAnimator::AdvanceAll() {
    PerRun<Roster<SplineAnimator>>().ForEach([](SplineAnimator& animator) {
        if (!animator.playing) return;
        animator.elapsed += Time::Delta();
        animator.playing = animator.container && animator.elapsed < animator.seconds;
        animator.Place();
    });
}

void SplineAnimator::OnEnable() { PerRun<Roster<SplineAnimator>>().Add(*this); }

void SplineAnimator::OnDisable() { PerRun<Roster<SplineAnimator>>().Remove(*this); }

void SplineAnimator::Place() {
    if (!container) return;
    const float fraction = Eased(ease, Clamp01(elapsed / seconds));
    Owner().SetPosition(container->PointAt(fraction));
    if (faceAlongPath) Owner().SetRotation(LookRotation(container->DirectionAt(fraction)));
}
