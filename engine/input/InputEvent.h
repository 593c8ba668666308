#pragma once

#include <variant>

#include "engine/core/Math.h"

// A key by its place on the keyboard, whatever the layout prints on it. The values are the USB scancodes.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Enter = 40, Escape, Space = 44,
    Right = 79, Left, Down, Up,
    LeftShift = 225,
};
// clang-format on

enum class GamepadButton { South, East, West, North, Start, LeftTrigger, RightTrigger };
enum class GamepadStick { Left, Right };

struct KeyEvent {
    Key key;
    bool down;
};

// The mouse with its left button, or one finger.
struct PointerEvent {
    // Cancel ends a press that the host could no longer follow, as when its window lost the focus or the app went away
    // while the button or the finger was down. Unlike Up, it clicks nothing that it is over.
    enum class Phase { Down, Move, Up, Cancel };
    static constexpr int kMouse = -1;

    Phase phase;
    Vec2 position;  // Pixels from the bottom left.
    int pointer = kMouse;
};

struct WheelEvent {
    float notches;  // Positive away from the user.
};

struct GamepadButtonEvent {
    GamepadButton button;
    bool down;
};

struct GamepadStickEvent {
    GamepadStick stick;
    Vec2 tilt;  // From -1 to 1, y up, before any dead zone.
};

// Input is data: the host collects these, and the next frame consumes them in order.
using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, GamepadButtonEvent, GamepadStickEvent>;
