#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

// The living hotel that the menus stand in front of.
namespace scenes {

// A camera that swings slowly round its target and back.
struct Shot {
    Vec3 from, target;
    float fieldOfView, swingDegrees;
};

void BuildHotelView(const Shot& shot);
// The guard, and guests who wait in line.
void BuildCrowd();

// The slow work of both.
std::vector<std::function<void()>> HotelViewPreparations();

}  // namespace scenes
