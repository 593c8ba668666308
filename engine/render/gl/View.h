#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/SunView.h"

// What a quality level asks for.
struct Detail {
    int samples;
    bool lightsEachPixel;
    float shadowTexelMetres;
    int shadowTaps;
    // Otherwise they get blobs.
    bool movingThingsCastShadows;
};

// One picture in the making.
struct View {
    explicit View(const Camera& viewer);

    // Fills the shaders' uniform block, kViewBlock.
    void Upload(GLuint buffer) const;

    // Both set up the next draw call.
    void SetMirrored(bool mirrored) const;
    void SetLayer(int layer) const;

    void Count(int triangles) {
        statistics.triangles += triangles;
        ++statistics.drawCalls;
    }

    const Camera& camera;
    const Lighting& lighting;
    const Detail& detail;
    glm::ivec2 size;
    Vec3 eye;
    Mat4 worldToClip;
    Frustum frustum;
    SunView sun;
    Rendering::Statistics statistics;
};

inline Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

// The sun and the fills are linear light; the sky's colours are sRGB, like the framebuffer.
inline constexpr const char* kViewBlock = R"(
layout(std140) uniform View {
    mat4 worldToClip, worldToShadowMap;
    vec3 eye, toSun, sunLight, skyFill, groundFill, zenithColor, horizonColor, sunGlowColor;
    float shadowTexelMetres;
    vec2 shadowTexel;
    float hazeStart, hazePerMetre, aspect, seconds;
};

float Haze(float depth) {
    float share = clamp((depth - hazeStart) * hazePerMetre, 0., 1.);
    return share * (2. - share);
}
)";
