#pragma once

#include <array>
#include <cmath>

#include "engine/core/Math.h"

// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    // May also say yes for a box just outside a corner. It says no for one that is not a number, which keeps such a
    // box out of every sort and off the shadow map.
    bool Touches(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 halfSize = box.Size() / 2.f;
        for (const Vec4& plane : planes) {
            const float reach = glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), halfSize);
            if (reach < 0 || std::isnan(reach)) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};
