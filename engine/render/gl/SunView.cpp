#include "engine/render/gl/SunView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// What OpenGL ES 3 is sure to allow.
constexpr float kLargestSide = 2048;
// How far from the shadow area things still cast and take its shadows, along the light, in metres.
constexpr float kRange = 60;

}  // namespace

SunView::SunView(const Lighting& lighting, float wantedTexelMetres) {
    // With the world's z as its up, the map wastes little on an area that is long in that direction.
    const Mat4 fromSun = glm::mat4_cast(glm::inverse(LookRotation(-lighting.toSun, kForward)));
    const auto [min, max] = lighting.shadowArea.Transformed(fromSun);
    const Vec2 metres = max - min;
    worldToClip = glm::ortho(min.x, max.x, min.y, max.y, min.z - kRange, max.z + kRange) * fromSun;
    texelMetres = std::max({wantedTexelMetres, metres.x / kLargestSide, metres.y / kLargestSide});
    size = glm::round(metres / texelMetres);
}

Mat4 SunView::WorldToMap() const { return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip; }
