#pragma once

#include "engine/core/Component.h"

// Keeps a wheel turning about its own x axis.
class WheelRotater final : public Component {
    void OnEnable() override { StartRoutine(Turn()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Turn();
};
