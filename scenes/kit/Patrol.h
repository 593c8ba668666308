#pragma once

#include "engine/animation/Animator.h"

namespace scenes {

// Walks an officer up to the post that was shown last, and has them act out the result.
class Patrol final : public Component {
public:
    // Where to stand, and which way to face.
    class Post final : public Component {
        void OnEnable() override;
    };

    // Holds one of the guests' emotes from now on.
    void Act(AnimatorId emote);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Use(const AnimatorControllerPtr& controller);

    Ref<Animator> animator;
    AnimatorControllerPtr onDuty;
    bool isActing = false;
};

}  // namespace scenes
