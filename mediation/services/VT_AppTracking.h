#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace TamselGames::Vantorra {

// Asks for the authorisation to track, which this platform does not need: it answers at once and keeps nothing.
class VT_AppTracking : public Component {
public:
    void Initialize(const std::function<void(int value, const std::string& message)>& onComplete) const {
        if (onComplete) onComplete(-1, "AppTracking behavior is not needed for Android platform.");
    }
};

}  // namespace TamselGames::Vantorra
