/*
 * Resolves the paths of an action's bindings once, on construction, and then turns the controls'
 * readings into one value for each action. Update picks the strongest binding and Mute forces
 * zero. Both go through Take, which alone writes the value and raises the events.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr std::pair<std::string_view, Vec2> kDirections[] = {
    {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

void LookUpControls(std::vector<InputBinding>& bindings) {
    for (InputBinding& binding : bindings) {
        binding.control = ParseControl(binding.path);
        // A composite's own path names no control, so only a binding without parts is worth a
        // warning.
        if (!binding.control && binding.parts.empty()) Log::Warning("There is no input control \"{}\"", binding.path);
        LookUpControls(binding.parts);
    }
}

Vec2 Read(const InputBinding& binding, const InputControls& controls, const BindingFilter& filter) {
    // The filter is asked about each part, not about the composite, whose path starts with no
    // device.
    if (binding.control) return filter.Passes(binding) ? controls.Read(*binding.control) : Vec2();
    Vec2 sum;
    for (const InputBinding& part : binding.parts) {
        if (Read(part, controls, filter) == Vec2()) continue;
        for (const auto& [name, direction] : kDirections) {
            if (part.name == name) sum += direction;
        }
    }
    // Up and right add up to (1, 1), which becomes about (0.71, 0.71), so a diagonal is no
    // stronger than a straight push. Opposite keys cancel out, and a zero vector cannot be
    // normalized.
    return sum == Vec2() ? sum : glm::normalize(sum);
}

}  // namespace

bool BindingFilter::Passes(const InputBinding& binding) const {
    const auto isItsDevice = [&](const std::string& device) { return binding.path.starts_with(device); };
    // An absent device list lets all devices pass, but an empty one lets none.
    return (!group || std::ranges::count(binding.groups, *group)) &&
           (!devices || std::ranges::any_of(*devices, isItsDevice));
}

InputAction::InputAction(InputActionData data) : InputActionData(std::move(data)) { LookUpControls(bindings); }

void InputAction::Update(const InputControls& controls, const BindingFilter& filter) {
    Vec2 strongest;
    for (const InputBinding& binding : bindings) strongest = Stronger(strongest, Read(binding, controls, filter));
    // After a Mute, a control still held is ignored until the bindings read zero once, unless the
    // initial state counts.
    if (initialStateCheck || strongest == Vec2()) listening = true;
    if (listening) Take(strongest);
}

void InputAction::Mute() {
    listening = false;
    Take({});
}

void InputAction::Take(Vec2 newValue) {
    // The new value is stored before any handler runs, so a handler that mutes the action gets its
    // Cancelled from a nested Take.
    const Vec2 oldValue = std::exchange(value, newValue);
    if (value == oldValue) return;
    if (value == Vec2()) return changed.Raise({ActionPhase::Cancelled, value});
    if (oldValue == Vec2()) changed.Raise({ActionPhase::Started, value});
    // A handler of the start may have muted it.
    if (listening) changed.Raise({ActionPhase::Performed, value});
}
