#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

// Names a spot for whoever lays out the scene. It does nothing at run time.
class GizmoIdentifier final : public Component {
public:
    Color gizmoColor{1, 0, 0, 1};
    float radius = 0.3f;
    bool drawLabel = true;
    std::string label = "Target";
};
