#pragma once

#include "engine/core/Component.h"

// Keeps a wheel turning about its own x axis.
class WheelRotater final : public Component {
    void OnLateFrame() override;
};
