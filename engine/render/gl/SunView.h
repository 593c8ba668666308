#pragma once

#include "engine/render/Lighting.h"

// How the shadow map lies over a scene's shadow area.
struct SunView {
    // The texels are larger than asked for when the area is too large for a map.
    SunView(const Lighting& lighting, float wantedTexelMetres);

    // To texture coordinates and depth.
    Mat4 WorldToMap() const;

    friend bool operator==(const SunView&, const SunView&) = default;

    Mat4 worldToClip;
    glm::ivec2 size;
    float texelMetres;
};
