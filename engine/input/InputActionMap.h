#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

// Actions that are switched on and off together. A map starts switched off.
class InputActionMap {
public:
    struct Data {
        std::string name, id;
        std::vector<InputActionData> actions;
        JSON_MEMBERS(name, id, actions)
    };

    explicit InputActionMap(const Data& data);

    const std::string name, id;
    std::vector<InputAction> actions;

    // Switching off cancels what is held.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    // Null when there is none.
    InputAction* FindAction(std::string_view nameOrId);

private:
    bool enabled = false;
};
