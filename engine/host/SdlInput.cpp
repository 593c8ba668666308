#include "engine/host/SdlInput.h"

#include <SDL.h>

#include <climits>

namespace {

using Phase = PointerEvent::Phase;

// SDL counts from the top left; `fraction` is a share of the window's size.
Vec2 ToScreen(Vec2 fraction, SDL_Window* window) {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
}

PointerEvent Mouse(Phase phase, int x, int y, SDL_Window* window) {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    return {phase, ToScreen((Vec2(x, y) + .5f) / Vec2(points), window)};
}

PointerEvent Finger(Phase phase, const SDL_TouchFingerEvent& touch, SDL_Window* window) {
    return {phase, ToScreen({touch.x, touch.y}, window), static_cast<int>(touch.fingerId & INT_MAX)};
}

std::optional<InputEvent> PadButton(const SDL_ControllerButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButtonEvent{GamepadButton::South, down};
        case SDL_CONTROLLER_BUTTON_B: return GamepadButtonEvent{GamepadButton::East, down};
        case SDL_CONTROLLER_BUTTON_X: return GamepadButtonEvent{GamepadButton::West, down};
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButtonEvent{GamepadButton::North, down};
        case SDL_CONTROLLER_BUTTON_START: return GamepadButtonEvent{GamepadButton::Start, down};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> PadAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which);
    const auto tilt = [pad](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        return Vec2(SDL_GameControllerGetAxis(pad, x), -SDL_GameControllerGetAxis(pad, y)) / 32768.f;
    };
    const bool pulled = event.value > SDL_JOYSTICK_AXIS_MAX / 2;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadButtonEvent{GamepadButton::LeftTrigger, pulled};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadButtonEvent{GamepadButton::RightTrigger, pulled};
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadStickEvent{GamepadStick::Left, tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY)};
        default:
            return GamepadStickEvent{GamepadStick::Right, tilt(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)};
    }
}

}  // namespace

void StartSdlInput() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    // A machine without gamepad support still plays.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            return KeyEvent{static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return Mouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y,
                         window);
        case SDL_MOUSEMOTION: return Mouse(Phase::Move, event.motion.x, event.motion.y, window);
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return Finger(Phase::Down, event.tfinger, window);
        case SDL_FINGERMOTION: return Finger(Phase::Move, event.tfinger, window);
        case SDL_FINGERUP: return Finger(Phase::Up, event.tfinger, window);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return PadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return PadAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
    }
    return std::nullopt;
}
