#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/npc/NpcStates.h"

class ScreenshotTaker;

namespace NPC_Behaviour {

enum class ControllerType {
    RTS,  // Walks to where the player taps, and runs after quick taps.
    AI,   // Goes where code sends its agent.
};

// Turns the motion of a guest's navigation agent into its animation, and keeps the body with the agent.
class NpcController final : public Component {
public:
    explicit NpcController(ControllerType type = ControllerType::RTS) : controllerType(type) {}

    Ref<Rigidbody> rb;
    Ref<ScreenshotTaker> screenshotTaker;
    SceneEvent<> gesture1, gesture2;
    // When unset, the agent of its own object.
    Ref<NavMeshAgent> _agent;

    // Replaces the clip named `stateName` by one of `newClip`, so that guests differ.
    bool isAnimationChangeAllowed = false;
    std::vector<AnimationClipPtr> newClip;
    std::string stateName;

    static bool HasParameter(const Animator& animator, std::string_view parameterName);
    void Gesture1();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Gesture2();
    void VaryClip();
    void FollowTap(Vec2 screenPoint);
    void Enter(const NpcBaseState& state);
    void OnAnimatorMove();

    // The states hold no data, so all guests share them.
    static constexpr IdleState idleState{};
    static constexpr WalkForwardState _walkForwardState{};
    static constexpr RunState runState{};
    static constexpr GestureState1 gestureState1{};
    static constexpr GestureState2 gestureState2{};
    static constexpr double doubleClickTimeThreshold = 0.2;

    ControllerType controllerType;
    const NpcBaseState* _npcState = nullptr;
    Ref<Animator> _animator;
    bool _run = false;
    int _numberOfClicks = 0;
    double _lastClickTime = 0;
};

}  // namespace NPC_Behaviour
