/*
 * Makes live actions from a map's data and switches them together.
 */
#include "engine/input/InputActionMap.h"

InputActionMap::InputActionMap(const Data& data)
    : name(data.name), id(data.id), actions(data.actions.begin(), data.actions.end()) {}

void InputActionMap::SetEnabled(bool value) {
    enabled = value;
    if (enabled) return;
    // Cancels at once rather than at the next update. Switching on raises nothing by itself.
    for (InputAction& action : actions) action.Mute();
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
    for (InputAction& action : actions) {
        if (action.name == nameOrId || action.id == nameOrId) return &action;
    }
    return nullptr;
}
