/*
 * Declares the states behind one interface: EnterState starts or continues a behaviour, and
 * UpdateState takes back what a gesture put on the animator. The states hold no data and their
 * methods are const, so everything that changes lives in the animator and agent passed in, and one
 * state object can serve several guests.
 */
#pragma once

class Animator;
class NavMeshAgent;

namespace NPC_Behaviour {

// One way for a guest to move or gesture. The locomotion states are entered anew on every frame.
class NpcBaseState {
public:
    virtual void EnterState(Animator& controller, NavMeshAgent& agent) const = 0;
    virtual void UpdateState(Animator& controller) const = 0;

protected:
    // Protected and not virtual: a state cannot be deleted through a base pointer, so whoever
    // creates one must destroy it as its own type.
    ~NpcBaseState() = default;
};

class IdleState final : public NpcBaseState {
public:
    void EnterState(Animator& controller, NavMeshAgent& agent) const override;
    void UpdateState(Animator& /*controller*/) const override {}
};

class WalkForwardState final : public NpcBaseState {
public:
    void EnterState(Animator& controller, NavMeshAgent& agent) const override;
    void UpdateState(Animator& /*controller*/) const override {}
};

class RunState final : public NpcBaseState {
public:
    void EnterState(Animator& controller, NavMeshAgent& agent) const override;
    void UpdateState(Animator& /*controller*/) const override {}
};

class GestureState1 final : public NpcBaseState {
public:
    void EnterState(Animator& controller, NavMeshAgent& agent) const override;
    void UpdateState(Animator& controller) const override;
};

class GestureState2 final : public NpcBaseState {
public:
    void EnterState(Animator& controller, NavMeshAgent& agent) const override;
    void UpdateState(Animator& controller) const override;
};

}  // namespace NPC_Behaviour
