#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"

// Pauses play while its object is shown.
class PauseOnPanelHandler final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    TimeHold hold;
};
