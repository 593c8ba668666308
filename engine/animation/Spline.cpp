/*
 * Cuts a Catmull-Rom curve into short straight pieces with their running length, so that PointAt
 * can go by distance, and DirectionAt measures between two such points.
 */
#include "engine/animation/Spline.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace {
constexpr int kSamplesPerSegment = 16;
}

Spline::Spline(const std::vector<Vec3>& points) : samples{points.front()}, distances{0} {
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec3 before = points[i ? i - 1 : 0], after = points[std::min(i + 2, last)];
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const Vec3 next = glm::catmullRom(before, points[i], points[i + 1], after, 1.f * step / kSamplesPerSegment);
            distances.push_back(distances.back() + glm::distance(samples.back(), next));
            samples.push_back(next);
        }
    }
}

Vec3 Spline::PointAt(float fraction) const {
    const float distance = Clamp01(fraction) * distances.back();
    // Leaving out the first and last entry keeps `end` and `end - 1` inside the list. With
    // distances 0, 1 and 3, fraction 0.5 is 1.5, a quarter into the second piece.
    const auto end = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    const float length = distances[end] - distances[end - 1];
    return Owner().ToWorld(
        Lerp(samples[end - 1], samples[end], length > 0 ? (distance - distances[end - 1]) / length : 0));
}

Vec3 Spline::DirectionAt(float fraction) const {
    constexpr float kReach = .01f;
    // PointAt clamps, so at either end this reaches to one side only.
    return Normalized(PointAt(fraction + kReach) - PointAt(fraction - kReach));
}
