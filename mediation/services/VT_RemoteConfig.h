#pragma once

#include <string_view>

#include "engine/io/Json.h"
#include "shared/Singleton.h"

namespace TamselGames::Vantorra {

// The values that can be tuned from outside.
struct RemoteData {
    float GameplayAdInterval = 30;  // Seconds between the gameplay's interstitials.

    JSON_MEMBERS(GameplayAdInterval)
};

// Holds the newest remote tuning. It sits on the facade's object, and only while the settings turn remote tuning on.
class VT_RemoteConfig : public Singleton<VT_RemoteConfig> {
public:
    // The instance's data, or the defaults when there is no instance.
    static RemoteData InForce() { return Instance() ? Instance()->Data : RemoteData(); }

    // Replaces the data, with defaults for missing keys. A text that cannot be read is logged and changes nothing.
    bool Receive(std::string_view json);

    RemoteData Data;
};

}  // namespace TamselGames::Vantorra
