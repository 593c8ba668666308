#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;
struct SDL_Window;

// Turns on gamepads, and keeps touches and the mouse apart.
void StartSdlInput();

// Nothing for an event that is no input. A gamepad that is plugged in is opened on the way.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, SDL_Window* window);
