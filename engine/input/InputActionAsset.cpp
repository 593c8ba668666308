/*
 * Builds assets from JSON and passes each change of the controls on to their actions. Every asset
 * enters a shared roster when it is constructed and leaves it when destroyed, and UpdateAll walks
 * that roster. The lookups search the maps in order and hand out pointers into the asset's own
 * vectors.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace {

struct AssetData {
    std::string name;
    std::vector<InputActionMap::Data> maps;
    std::vector<ControlScheme> controlSchemes;
    JSON_MEMBERS(name, maps, controlSchemes)
};

Roster<InputActionAsset>& Assets() { return PerRun<Roster<InputActionAsset>>(); }

}  // namespace

std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    const std::optional<AssetData> data = Json::Read<AssetData>(text);
    if (!data) return nullptr;
    // The constructor is private, so make_shared could not call it. The asset must be owned by a
    // shared_ptr, as UpdateAll calls shared_from_this.
    std::shared_ptr<InputActionAsset> asset(new InputActionAsset());
    asset->name = data->name;
    asset->controlSchemes = data->controlSchemes;
    // Building a map from its data also builds its actions, which look up their controls then.
    for (const InputActionMap::Data& map : data->maps) asset->maps.emplace_back(map);
    return asset;
}

InputActionAsset::InputActionAsset() { Assets().Add(*this); }

InputActionAsset::~InputActionAsset() { Assets().Remove(*this); }

void InputActionAsset::SetEnabled(bool value) {
    for (InputActionMap& map : maps) map.SetEnabled(value);
}

// The pointers go stale when a map or an action is added to or removed from the vectors.
std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> all;
    for (InputActionMap& map : maps) {
        for (InputAction& action : map.actions) all.push_back(&action);
    }
    return all;
}

std::vector<const InputBinding*> InputActionAsset::Bindings() {
    std::vector<const InputBinding*> all;
    for (const InputAction* action : Actions()) {
        for (const InputBinding& binding : action->bindings) {
            all.push_back(&binding);
            // Goes one level deep: parts of a part would not be listed.
            for (const InputBinding& part : binding.parts) all.push_back(&part);
        }
    }
    return all;
}

// Names and ids are searched together, and the first map that matches either wins.
InputActionMap* InputActionAsset::FindMap(std::string_view nameOrId) {
    for (InputActionMap& map : maps) {
        if (map.name == nameOrId || map.id == nameOrId) return &map;
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) {
    for (InputActionMap& map : maps) {
        if (InputAction* action = map.FindAction(nameOrId)) return action;
    }
    return nullptr;
}

const InputBinding* InputActionAsset::FindBinding(std::string_view pathOrId) {
    // A composite is tested before its parts, and with a path used twice the first binding is
    // found.
    for (const InputBinding* binding : Bindings()) {
        if (binding->path == pathOrId || binding->id == pathOrId) return binding;
    }
    return nullptr;
}

void InputActionAsset::UpdateAll(const InputControls& controls) {
    Assets().ForEach([&](InputActionAsset& asset) {
        // A handler may let go of the asset.
        const auto keptAlive = asset.shared_from_this();
        // Asked anew for each asset, since a handler in an earlier one may have paused the game.
        const bool gameRuns = !Application::IsSuspended() && !Time::IsHeld();
        for (InputActionMap& map : asset.maps) {
            for (InputAction& action : map.actions) {
                // The map is asked before each action, so when a handler switches it off, its
                // remaining actions are muted in the same pass.
                if (map.IsEnabled() && gameRuns) {
                    action.Update(controls, asset.filter);
                } else {
                    // Repeating this on a muted action raises nothing, as its value is already
                    // zero.
                    action.Mute();
                }
            }
        }
    });
}
