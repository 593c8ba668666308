#pragma once

#include "scenes/gameplay/Stage.h"

namespace scenes {

// A hidden hand before the camera. Showing it takes in hand the tool that is put in it.
Object& AddHand(const Stage& stage, std::string name);

// The template of a tool in flight: it bounces off the world, and reports the guests whom it touches.
Object& ThrownTemplate(std::string name, MeshPtr model);

}  // namespace scenes
