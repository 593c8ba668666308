#pragma once

#include "engine/animation/Animator.h"

// One bee, which flies to a guest, circles the guest's head and flies home. It also goes home when the guest has gone.
class BeeController final : public Component {
public:
    bool isAvailable = true;
    float moveSpeed = 5;
    float hoverRadius = 0.5f;
    float hoverDuration = 3;
    float hoverSpeed = 0.8f;      // Turns a second.
    float verticalOffset = 2.2f;  // Of the circle, above the guest's feet.
    float bobAmount = 0.1f;
    float delayBeforeReEnable = 3;
    std::string scaredBoolParam = "Scared";

    // Ignored unless the bee is available.
    void FlyToNPC(Ref<Object> npc);

private:
    void OnFirstFrame() override { startPoint = Owner().Position(); }
    Routine Visit();
    Routine Hover();
    // Flies one frame's way, and tells whether the bee is there.
    bool FlyTowards(Vec3 goal);
    void TurnTowards(Vec3 point);
    void Scare(bool scared);
    void SetAvailable(bool available);
    Vec3 AboveTarget() const { return targetNPC->Position() + kUp * verticalOffset; }

    Vec3 startPoint;
    Ref<Object> targetNPC;
    Ref<Animator> npcAnimator;
    bool isFlyingToNpc = false, isReturning = false;
    float hoverPhaseOffset = 0;  // Radians.
};
