#pragma once

#include <optional>
#include <span>

#include "engine/input/InputEvent.h"

// The devices as this frame sees them. These queries also answer while the game is suspended, for the system layer.
namespace Input {

bool IsHeld(Key key);
// In this frame, even if it has been released again.
bool WasPressed(Key key);

// What the mouse and the fingers did since the previous frame, in order.
std::span<const PointerEvent> PointerEvents();
// Where the left mouse button or a first finger went down in this frame.
std::optional<Vec2> PrimaryPress();
// Notches turned in this frame, positive away from the user.
float Wheel();
// Pixels from the bottom left.
Vec2 MousePosition();

// For on-screen controls: to the actions these are a second keyboard and a second left stick. They take effect with
// the next DriveActions.
void SetVirtualKey(Key key, bool down);
void SetVirtualStick(Vec2 tilt);

// Called by the runtime, with the interface's pointer handling in between.
void BeginFrame(std::span<const InputEvent> events);
void DriveActions();

}  // namespace Input
