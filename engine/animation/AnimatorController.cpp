/*
 * Edits a controller before animators share it, as they hold it as const; both methods visit each
 * state of each layer.
 */
#include "engine/animation/AnimatorController.h"

void AnimatorController::Attach(AnimatorId state, const std::shared_ptr<const StateBehaviour>& behaviour) {
    for (AnimatorLayer& layer : layers) {
        for (AnimatorState& candidate : layer.states) {
            if (candidate.name == state) candidate.behaviours.push_back(behaviour);
        }
    }
}

void AnimatorController::OverrideClips(std::string_view clipName, const std::function<AnimationClipPtr()>& pick) {
    for (AnimatorLayer& layer : layers) {
        for (AnimatorState& state : layer.states) {
            for (Motion& motion : state.motions) {
                // Asked once per use, so `pick` may give each a different clip.
                if (motion.clip->name == clipName) motion.clip = pick();
            }
        }
    }
}
