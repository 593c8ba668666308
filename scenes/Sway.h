#pragma once

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Object.h"

namespace scenes {

// Has the object move to the pose that is set on the result and back, for as long as it is shown.
inline TweenAnimation& Sway(Object& object, float seconds) {
    auto& sway = object.Add<TweenAnimation>();
    sway.seconds = seconds;
    sway.ease = Ease::InOut;
    sway.loops = Tween::kForever;
    sway.loopStyle = LoopStyle::BackAndForth;
    sway.inRealTime = sway.playWhileShown = true;
    return sway;
}

}  // namespace scenes
