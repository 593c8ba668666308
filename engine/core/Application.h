#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"

class Component;

// The running program as the game sees it.
namespace Application {

std::string_view Version();

// Ends the run after this frame.
void Quit();
// Also true while the run is being torn down.
bool IsQuitting();

// Raised with true when the window is minimised and with false when it is restored. No frame runs in between.
Event<bool>& BackgroundChanged();

// Calls back at the start of a later frame, once the real time has passed, even while the game is suspended. This is
// how outside services answer. Callbacks that are due together keep their order.
void Post(std::function<void()> callback, double afterRealSeconds = 0);

// While one of these lives, as under a full-screen ad, only the system layer gets frames and input, game time stands
// still and the game is silent. Posted callbacks and finished requests still arrive.
class Suspension {
public:
    Suspension();
    ~Suspension();
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;
};

bool IsSuspended();
// False for the game's own components while it is suspended.
bool GetsFrames(const Component& component);

// Called by the runtime.
void DeliverPosts();

}  // namespace Application
