#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionAsset.h"

// The player's action map, over the asset that its JSON text makes. What the wrapper offers forwards to the asset.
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

        void Enable() { map.SetEnabled(true); }
        void Disable() { map.SetEnabled(false); }
        bool IsEnabled() const { return map.IsEnabled(); }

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

    std::shared_ptr<InputActionAsset> asset;
    PlayerInputActions PlayerInput;

    // Every action of every map.
    void Enable() { asset->SetEnabled(true); }
    void Disable() { asset->SetEnabled(false); }

    // Each gives null when there is none.
    InputAction* FindAction(std::string_view nameOrId) const { return asset->FindAction(nameOrId); }
    const InputBinding* FindBinding(std::string_view pathOrId) const { return asset->FindBinding(pathOrId); }

    // Only the bindings of this group take part; none: all of them.
    const std::optional<std::string>& BindingMask() const { return asset->filter.group; }
    void SetBindingMask(std::optional<std::string> group) { asset->filter.group = std::move(group); }
    // Only the bindings of these devices take part; none: those of every device.
    const std::optional<std::vector<std::string>>& Devices() const { return asset->filter.devices; }
    void SetDevices(std::optional<std::vector<std::string>> devices) { asset->filter.devices = std::move(devices); }

    std::span<const ControlScheme> ControlSchemes() const { return asset->controlSchemes; }
    std::vector<const InputBinding*> Bindings() const { return asset->Bindings(); }
    std::vector<InputAction*> Actions() const { return asset->Actions(); }
    bool Contains(const InputAction& action) const { return std::ranges::count(Actions(), &action) > 0; }

    // Destroys the asset, unless another holds it too. Nothing of the wrapper may be used afterwards.
    void Dispose() { asset.reset(); }

    const ControlScheme& NewControlSchemeScheme();

private:
    int newControlSchemeIndex = -1;
};
