#pragma once

#include "engine/animation/Spline.h"
#include "engine/animation/Tween.h"
#include "engine/core/Rostered.h"

// Carries its object along a spline once, in game time, and leaves it at the end.
class SplineAnimator : public Rostered<SplineAnimator> {
public:
    Ref<Spline> container;
    float seconds = 1;
    Ease ease = Ease::Linear;
    bool faceAlongPath = true;

    void Play() { playing = true; }
    // Puts the object at the start of the path.
    void Restart(bool play);
    bool IsPlaying() const { return playing; }

    // Called by the runtime.
    static void AdvanceAll();

private:
    void Place();

    float elapsed = 0;
    bool playing = false;
};
