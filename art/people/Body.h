#pragma once

#include "art/people/Figure.h"

// The bare body, and the surfaces that clothes are cut to.
namespace art {

// A stretch of a limb between two heights, `lift` metres off the skin. Skin and cloth have their rings at the same
// heights, so they bend alike and the one never shows through the other. Cloth is hemmed at its lower end, where it
// stands `flare` metres further off.
Shape ArmCover(const Figure& figure, float bottom, float top, float lift, float flare = 0);
Shape LegCover(const Figure& figure, float bottom, float top, float lift, float flare = 0);
// All round the trunk.
Shape TrunkCover(const Figure& figure, float bottom, float top, float lift, int rows = 1);

// The greatest heights that the covers reach.
inline constexpr float kArmTop = 1.3f, kLegTop = 0.86f;

// Everything but the head.
void AddBody(Figure& figure, Paint skin);

}  // namespace art
