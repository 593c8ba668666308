#pragma once

#include "engine/animation/Animator.h"

// Lets the faint, alone among a guest's states, apply its root motion.
class OnFaintedAnimationState final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) const override { animator.applyRootMotion = true; }
    void OnStateExit(Animator& animator) const override { animator.applyRootMotion = false; }
};
