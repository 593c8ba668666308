#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

// A control that does something when it is clicked or tapped.
class Button : public Control {
public:
    SceneEvent<> onClick;

private:
    void OnClick() override { onClick.Invoke(); }
};
