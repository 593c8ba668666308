#pragma once

#include <memory>
#include <vector>

#include "engine/input/InputActionAsset.h"

// The player's action map. Its `asset` finds, lists, filters and switches the actions and their bindings.
class PlayerInputs {
public:
    // For a component that wants every phase of the eight actions.
    class IPlayerInputActions {
    public:
        virtual void OnMove(const ActionContext& context) = 0;
        virtual void OnJump(const ActionContext& context) = 0;
        virtual void OnSprint(const ActionContext& context) = 0;
        virtual void OnInteract(const ActionContext& context) = 0;
        virtual void OnThrow(const ActionContext& context) = 0;
        virtual void OnUse(const ActionContext& context) = 0;
        virtual void OnTap(const ActionContext& context) = 0;
        virtual void OnTapOnPosition(const ActionContext& context) = 0;

    protected:
        ~IPlayerInputActions() = default;
    };

    enum class Action { Move, Jump, Sprint, Interact, Throw, Use, Tap, TapOnPosition };

    // The map "PlayerInput" and its callback targets.
    class PlayerInputActions {
    public:
        explicit PlayerInputActions(InputActionAsset& asset);

        InputActionMap& map;

        InputAction& operator[](Action action) const;

        // An empty target, and one that is already registered, is ignored.
        void AddCallbacks(Ref<IPlayerInputActions> target);
        void RemoveCallbacks(Ref<IPlayerInputActions> target);
        // In place of all the others.
        void SetCallbacks(Ref<IPlayerInputActions> target);

    private:
        struct Registration {
            Ref<IPlayerInputActions> target;
            std::vector<std::pair<InputAction*, Subscription>> hooks;
        };

        std::vector<Registration> registrations;
    };

    PlayerInputs();

    const std::shared_ptr<InputActionAsset> asset;
    PlayerInputActions PlayerInput;

    const ControlScheme& NewControlSchemeScheme();

private:
    int newControlSchemeIndex = -1;
};
