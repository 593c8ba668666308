#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/input/InputEvent.h"

// One key, button, stick or pointer position of a device. The values below MouseButton are the keys' scancodes.
enum class InputControl {
    MouseButton = 256,
    MousePosition,
    TouchPress,
    TouchPosition,
    LeftStick,
    RightStick,
    FirstGamepadButton,
    Count = FirstGamepadButton + static_cast<int>(GamepadButton::RightTrigger) + 1,
};

constexpr InputControl ControlOf(Key key) { return static_cast<InputControl>(key); }
constexpr InputControl ControlOf(GamepadButton button) {
    return static_cast<InputControl>(static_cast<int>(InputControl::FirstGamepadButton) + static_cast<int>(button));
}

// From a path such as "<Keyboard>/w" or "<Gamepad>/leftStick".
std::optional<InputControl> ParseControl(std::string_view path);

// What every control reads. A key or button reads (1, 0) while it is down.
class InputControls {
public:
    enum class Source { Device, Screen };

    // A stick's tilt is given raw; the dead zone is applied here.
    void Set(Source source, InputControl control, Vec2 value);
    void ReleaseAll(Source source) { values[static_cast<int>(source)] = {}; }
    // From the source that is pushed further.
    Vec2 Read(InputControl control) const;
    Vec2 Read(Source source, InputControl control) const;

private:
    std::array<std::array<Vec2, static_cast<int>(InputControl::Count)>, 2> values;
};

inline Vec2 Stronger(Vec2 a, Vec2 b) { return glm::dot(b, b) > glm::dot(a, a) ? b : a; }
