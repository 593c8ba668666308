#pragma once

#include <vector>

#include "engine/host/PointerPresses.h"
#include "engine/input/InputEvent.h"

union SDL_Event;
struct SDL_Window;

// The window's keyboard, mouse, touches and gamepads, as the game's input. SDL itself lets go of the keys as the window
// loses the focus, and reports a gamepad's releases also while it has none; the presses of the mouse and the fingers
// that it can no longer follow are called off here.
class SdlInput {
public:
    // Turns on gamepads, and keeps touches and the mouse apart.
    explicit SdlInput(SDL_Window* window);

    // Adds what the event means to the game, if anything. A gamepad that is plugged in is opened on the way.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& into);

private:
    SDL_Window* window;
    PointerPresses presses;
};
