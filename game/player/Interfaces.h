#pragma once

// Something that the player can aim at and act on.
class IInteractable {
public:
    // Only decides whether the HUD offers its control: the keyboard acts on whatever is aimed at.
    virtual bool CanInteract() const = 0;
    virtual void SetCanInteract(bool value) = 0;
    virtual void Focus() = 0;
    virtual void UnFocus() = 0;
    virtual void Interact() = 0;
    virtual void DeInteract() = 0;

protected:
    ~IInteractable() = default;
};

// Something that answers the Use action.
class IUseThis {
public:
    virtual void UseThis() = 0;
    // Throws std::logic_error, unless the use is one that can be switched off again.
    virtual void UnUseThis();

protected:
    ~IUseThis() = default;
};

// A tool that brings itself up and puts itself away.
class IActions {
public:
    virtual void Equip() = 0;
    virtual void DeEquip() = 0;

protected:
    ~IActions() = default;
};
