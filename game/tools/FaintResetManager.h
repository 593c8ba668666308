#pragma once

#include "engine/animation/Animator.h"

// Wakes the guests whom a bomb has made faint. The bomb cannot, because it may be gone by then.
class FaintResetManager final : public Component {
public:
    // The first of its scene; a later one destroys its own object.
    static Ref<FaintResetManager> Instance();

    std::string faintBoolName = "Fainted";
    std::string idleStateName = "Idle";

    void ScheduleReset(Ref<Animator> animator, float delaySeconds);

private:
    void OnCreate() override;
    Routine ResetAfter(Ref<Animator> animator, float delaySeconds);
};
