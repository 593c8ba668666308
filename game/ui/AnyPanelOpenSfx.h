#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Scene events for its object being shown and hidden.
class AnyPanelOpenSfx final : public Component {
public:
    SceneEvent<> enable, disable;

private:
    void OnEnable() override { enable.Invoke(); }
    void OnDisable() override { disable.Invoke(); }
};
