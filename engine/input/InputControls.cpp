/*
 * Translates binding paths into controls and stores the latest reading of each control, apart for
 * the device and the screen. Keeping the two sources apart means that letting go of an on-screen
 * control does not release a key that is still held.
 */
#include "engine/input/InputControls.h"

#include <utility>

namespace {

// A stick rests below the first tilt and counts as fully pushed above the second.
constexpr float kDeadZone = 0.125f;
constexpr float kFullTilt = 0.925f;

constexpr std::string_view kKeyboard = "<Keyboard>/";

constexpr std::pair<std::string_view, InputControl> kPaths[] = {
    {"<Keyboard>/enter", ControlOf(Key::Enter)},
    {"<Keyboard>/escape", ControlOf(Key::Escape)},
    {"<Keyboard>/space", ControlOf(Key::Space)},
    {"<Keyboard>/leftShift", ControlOf(Key::LeftShift)},
    {"<Mouse>/leftButton", InputControl::MouseButton},
    {"<Mouse>/position", InputControl::MousePosition},
    {"<Touchscreen>/Press", InputControl::TouchPress},
    {"<Touchscreen>/position", InputControl::TouchPosition},
    {"<Gamepad>/leftStick", InputControl::LeftStick},
    {"<Gamepad>/rightStick", InputControl::RightStick},
    {"<Gamepad>/buttonSouth", ControlOf(GamepadButton::South)},
    {"<Gamepad>/buttonEast", ControlOf(GamepadButton::East)},
    {"<Gamepad>/buttonWest", ControlOf(GamepadButton::West)},
    {"<Gamepad>/buttonNorth", ControlOf(GamepadButton::North)},
    {"<Gamepad>/start", ControlOf(GamepadButton::Start)},
    {"<Gamepad>/leftTrigger", ControlOf(GamepadButton::LeftTrigger)},
    {"<Gamepad>/rightTrigger", ControlOf(GamepadButton::RightTrigger)},
};

// Keeps the direction and stretches the length, so that the output grows from zero at the edge of
// the dead zone instead of jumping. A length of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5. The
// comparison also keeps a zero tilt from being divided by its length.
Vec2 WithoutDeadZone(Vec2 tilt) {
    const float length = glm::length(tilt);
    return length > kDeadZone ? tilt / length * Clamp01((length - kDeadZone) / (kFullTilt - kDeadZone)) : Vec2();
}

}  // namespace

std::optional<InputControl> ParseControl(std::string_view path) {
    if (path.starts_with(kKeyboard) && path.size() == kKeyboard.size() + 1 && path.back() >= 'a' &&
        path.back() <= 'z') {
        // The letters' scancodes are consecutive, so "w" gives 4 + 22 = 26, which is Key::W. A
        // capital letter gets no control.
        return static_cast<InputControl>(static_cast<int>(Key::A) + path.back() - 'a');
    }
    // The match is exact, including case.
    for (const auto& [known, control] : kPaths) {
        if (known == path) return control;
    }
    return std::nullopt;
}

void InputControls::Set(Source source, InputControl control, Vec2 value) {
    const bool isStick = control == InputControl::LeftStick || control == InputControl::RightStick;
    // A resting stick is stored as exactly zero, which the comparisons with Vec2() in Input and
    // InputAction rely on.
    values[static_cast<int>(source)][static_cast<int>(control)] = isStick ? WithoutDeadZone(value) : value;
}

Vec2 InputControls::Read(InputControl control) const {
    const int index = static_cast<int>(control);
    // On a tie the device's value is kept.
    return Stronger(values[0][index], values[1][index]);
}

Vec2 InputControls::Read(Source source, InputControl control) const {
    return values[static_cast<int>(source)][static_cast<int>(control)];
}
