#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace scenes {

// A flat place for an advertisement: the object is at its middle, and it reads along the object's forward axis.
struct BillboardFace {
    Ref<Object> object;
    Vec2 size;
};

// The parts of the place that a scene wires up.
struct Place {
    // The hinges, unturned when shut. A opens inwards by a yaw of -60, and B by +60.
    Ref<Object> doorPartA, doorPartB;
    std::array<BillboardFace, 2> billboards;
};

// Builds the light, the hotel and its forecourt, with their colliders and the navigation surface. The street is apart.
Place BuildPlace();
// For the definition of a scene that calls BuildPlace.
std::vector<std::function<void()>> PlacePreparations();

// A three-quarter view of the entrance and the line, for a camera behind a menu.
inline constexpr Vec3 kPostcardEye{-2.8f, 1.45f, -2.6f}, kPostcardTarget{0.1f, 2.7f, 6};
inline constexpr float kPostcardFieldOfView = 55;

}  // namespace scenes
