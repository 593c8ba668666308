#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace scenes {

// The small troubles at the door, of which the levels' objectives and the sandbox's tasks are made.
enum class Errand { Greeting, Smell, Sniffles, Alien, Luggage, Cat, Snake, Dynamite, Bomb };

std::string_view InstructionFor(Errand errand);

struct ErrandParts {
    // An arrow and a ring. They start hidden, and the officer in play walks up to those that show.
    Ref<Object> marker;
    // Shows the trouble being dealt with.
    std::function<void()> resolve;
};

// Puts the guest or the thing under `root`, facing +z.
ErrandParts BuildErrand(Object& root, Errand errand);

}  // namespace scenes
