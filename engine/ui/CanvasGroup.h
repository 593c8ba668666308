#pragma once

#include "engine/core/Component.h"

// Fades its object and everything under it, or takes them out of the pointer's reach.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
