#pragma once

// What the scene wires to an interactable of the desk.
class IAddInteractToBehaviour {
public:
    virtual void Behaviour() = 0;
    virtual void TweenBehaviour() = 0;

protected:
    ~IAddInteractToBehaviour() = default;
};
