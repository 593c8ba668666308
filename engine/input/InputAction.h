#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputControls.h"
#include "engine/io/Json.h"

// Ties an action to one control, or with the path "2DVector" to four parts named "up", "down", "left" and "right".
struct InputBinding {
    std::string name, id, path;
    std::vector<std::string> groups;
    std::vector<InputBinding> parts;
    JSON_MEMBERS(name, id, path, groups, parts)

    std::optional<InputControl> control;  // Looked up from the path.
};

// Narrows down the bindings that count. What is absent narrows nothing.
struct BindingFilter {
    std::optional<std::string> group;
    std::optional<std::vector<std::string>> devices;  // As in a path: "<Keyboard>".

    bool Passes(const InputBinding& binding) const;
};

enum class ActionType { Button, Value, PassThrough };
enum class ActionPhase { Started, Performed, Cancelled };

struct ActionContext {
    ActionPhase phase;
    Vec2 value;
};

struct InputActionData {
    std::string name, id;
    ActionType type = ActionType::Button;
    std::string expectedControl;
    // Whether a control that is already held counts when the action begins to listen.
    bool initialStateCheck = false;
    std::vector<InputBinding> bindings;
    JSON_MEMBERS(name, id, type, expectedControl, initialStateCheck, bindings)
};

// Something that the player can do, with the strongest of its bindings as its value. It is started and performed when
// the value leaves zero, performed again on each change, and cancelled when the value is back at zero.
class InputAction : public InputActionData {
public:
    explicit InputAction(InputActionData data);

    Event<const ActionContext&> changed;

    void Update(const InputControls& controls, const BindingFilter& filter);
    // Cancels the action if it is under way. It listens again from the next Update.
    void Mute();

private:
    void Take(Vec2 newValue);

    Vec2 value;
    bool listening = false;
};
