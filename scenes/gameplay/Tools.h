#pragma once

#include "scenes/gameplay/Stage.h"

namespace scenes {

// A hidden hand before the camera, closed round the model. Showing it takes the tool in hand.
Object& AddHand(const Stage& stage, std::string name, MeshPtr model, Vec3 position, Vec3 eulerDegrees = {});

// The template of a tool in flight: it bounces off the world, and reports the guests whom it touches.
Object& ThrownTemplate(std::string name, MeshPtr model);

}  // namespace scenes
