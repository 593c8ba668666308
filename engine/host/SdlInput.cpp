/*
 * Turns each SDL event into the game's own input events, appended to the caller's list in the
 * order they arise; an event that means nothing to the game adds none. Keys, the wheel and
 * gamepads are translated directly, while the mouse and the fingers go through the shared press
 * record, which window events also reach so that it can call presses off. Positions leave here in
 * drawable pixels counted from the bottom left.
 */
#include "engine/host/SdlInput.h"

#include <SDL.h>

#include <climits>

namespace {

using Phase = PointerEvent::Phase;

// SDL counts from the top left; `fraction` is a share of the window's size.
Vec2 ToScreen(Vec2 fraction, SDL_Window* window) {
    // In a drawable 800 pixels high, a fraction of .25 from the top becomes 600 from the bottom.
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
}

// SDL gives the mouse in window points, which can be larger than pixels, hence the way through a
// fraction. The half aims at the middle of the point: x = 0 in a window of 100 points and 200
// pixels gives pixel 1.
Vec2 MousePosition(int x, int y, SDL_Window* window) {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    return ToScreen((Vec2(x, y) + .5f) / Vec2(points), window);
}

// Keeps the low 31 bits of SDL's 64-bit id, so the result is never negative. Ids must be compared
// after this cut, as TouchesStill does.
int PointerOf(SDL_FingerID finger) { return static_cast<int>(finger & INT_MAX); }

// SDL already gives touches as fractions of the window, so they need no division by its size.
PointerEvent Finger(Phase phase, const SDL_TouchFingerEvent& touch, SDL_Window* window) {
    return {phase, ToScreen({touch.x, touch.y}, window), PointerOf(touch.fingerId)};
}

// The pointer does not tell its device, so all of them are searched.
bool TouchesStill(int pointer) {
    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
        const SDL_TouchID touch = SDL_GetTouchDevice(device);
        for (int index = 0; index < SDL_GetNumTouchFingers(touch); ++index) {
            const SDL_Finger* finger = SDL_GetTouchFinger(touch, index);
            if (finger && PointerOf(finger->id) == pointer) return true;
        }
    }
    return false;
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

// An event tells of one axis only, so a stick's other axis is read from the pad, and the game gets
// the whole tilt each time.
InputEvent PadAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which);
    const auto tilt = [pad](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // SDL counts a stick's y downwards, hence the minus. Dividing by 32768 keeps both axes
        // within -1 to 1.
        return Vec2(SDL_GameControllerGetAxis(pad, x), -SDL_GameControllerGetAxis(pad, y)) / 32768.f;
    };
    // A trigger counts as a button that is down from 16384 of 32767. Every change of its axis
    // sends an event, even when this answer stays the same.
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

// The system is asked of the button itself, as SDL keeps a record of its own that a release unseen leaves pressed.
SdlInput::SdlInput(SDL_Window* inputWindow)
    : window(inputWindow),
      presses({.buttonIsDown = [] { return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0; },
               .touches = TouchesStill}) {
    // Without these two hints SDL could report one touch also as a mouse press, or the reverse,
    // and it would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    // A machine without gamepad support still plays.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Translate(const SDL_Event& event, std::vector<InputEvent>& into) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Another window takes what is let go from here on, and the app that goes away hears of nothing.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: presses.CallOffAll(into); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_ENTER: presses.CheckWithTheSystem(into); break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key's repeats are dropped. The cast has no table behind it, so Key's values
            // must be SDL's scancodes.
            if (!event.key.repeat)
                into.push_back(KeyEvent{static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                presses.ReportButton(event.button.state == SDL_PRESSED,
                                     MousePosition(event.button.x, event.button.y, window), into);
            }
            break;
        case SDL_MOUSEMOTION:
            presses.ReportMotion(MousePosition(event.motion.x, event.motion.y, window),
                                 event.motion.state & SDL_BUTTON_LMASK, into);
            break;
        case SDL_MOUSEWHEEL: into.push_back(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: presses.Pass(Finger(Phase::Down, event.tfinger, window), into); break;
        case SDL_FINGERMOTION: presses.Pass(Finger(Phase::Move, event.tfinger, window), into); break;
        case SDL_FINGERUP: presses.Pass(Finger(Phase::Up, event.tfinger, window), into); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButton(event.cbutton)) into.push_back(*button);
            break;
        case SDL_CONTROLLERAXISMOTION: into.push_back(PadAxis(event.caxis)); break;
        // Here `which` is a device index, but on removal it is an instance id, so the two cannot
        // be swapped.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
    }
}
