#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"

namespace art {

// Both controllers have the floats "Blend" and "Vel_x", which blend the state "Idle" from standing to walking and
// running; a bool and a state for each emote and for "Sneeze", "Fainted" and "Scared"; and the triggers "Hit" and, on
// layer 1, "Gesture1" and "Gesture2". They differ in how the guest stands, and the desk's begins with a greeting.
const AnimatorControllerPtr& WalkingController();
const AnimatorControllerPtr& DeskController();

// The values of "Blend" and "Vel_x" at which the run plays alone.
inline constexpr Vec2 kRunningBlend{-0.2, 11.4};
inline constexpr AnimatorId kFaintState{"Fainted"};

// The walking controller's standing clip, and the clips that may stand in for it (itself among them).
inline constexpr char kIdleClipName[] = "Idle";
const std::vector<AnimationClipPtr>& IdleVariations();

}  // namespace art
