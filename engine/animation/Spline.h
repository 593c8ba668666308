#pragma once

#include <vector>

#include "engine/core/Object.h"

// A smooth path through points that are given in its object's space.
class Spline : public Component {
public:
    // At least two points.
    explicit Spline(const std::vector<Vec3>& points);

    // In the world, `fraction` of the way along the path's length.
    Vec3 PointAt(float fraction) const;
    Vec3 DirectionAt(float fraction) const;

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
};
