#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

// Through the whole pixel at the middle of the screen, where the aiming dot is.
inline Ray AimRay(const Camera& camera) { return camera.ScreenPointToRay(camera.PixelSize() / 2); }
