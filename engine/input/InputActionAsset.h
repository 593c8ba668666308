#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

struct ControlScheme {
    std::string name, bindingGroup;
    std::vector<std::string> devices;
    JSON_MEMBERS(name, bindingGroup, devices)
};

// The action maps of one JSON text. The enabled ones get input for as long as the asset lives. While the game is
// suspended, or a pause or a panel holds it, they get none and what was held is cancelled: the player's actions reach
// the world only while it runs. A button held through that counts again only once it has been let go; a movement held
// through it goes on at once.
class InputActionAsset : public std::enable_shared_from_this<InputActionAsset> {
public:
    // Null for a text that cannot be read.
    static std::shared_ptr<InputActionAsset> FromJson(std::string_view text);
    ~InputActionAsset();

    std::string name;
    std::vector<InputActionMap> maps;
    std::vector<ControlScheme> controlSchemes;
    BindingFilter filter;

    void SetEnabled(bool value);
    std::vector<InputAction*> Actions();
    // Composites' parts follow their composite.
    std::vector<const InputBinding*> Bindings();

    // Each gives null when there is none.
    InputActionMap* FindMap(std::string_view nameOrId);
    InputAction* FindAction(std::string_view nameOrId);
    const InputBinding* FindBinding(std::string_view pathOrId);

    // Called by Input after each change of a control.
    static void UpdateAll(const InputControls& controls);

private:
    InputActionAsset();
};
