#pragma once

#include <functional>
#include <string>

namespace TamselGames::Vantorra {

// Asks for the authorisation to track, which this platform does not need: it answers at once and keeps nothing.
struct VT_AppTracking {
    static void Initialize(const std::function<void(int value, const std::string& message)>& onComplete) {
        if (onComplete) onComplete(-1, "AppTracking behavior is not needed for Android platform.");
    }
};

}  // namespace TamselGames::Vantorra
