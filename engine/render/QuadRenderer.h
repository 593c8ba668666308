#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rostered.h"
#include "engine/render/Texture.h"

// A flat piece of a picture in the world, seen from both sides.
struct WorldQuad {
    Vec3 center;
    Vec3 right, up;  // From the centre to the middle of an edge.
    Color color;
    Rect uv{{0, 0}, {1, 1}};  // From the top left corner to the bottom right.
};

// What the quads of one renderer have in common.
struct QuadStyle {
    TexturePtr texture;
    bool facesCamera = false;
};

// The base of what is drawn as unlit, see-through quads: sprites, particles and text.
class QuadRenderer : public Rostered<QuadRenderer> {
public:
    // Appends this moment's quads, for a camera with the given rotation.
    virtual QuadStyle AppendQuads(std::vector<WorldQuad>& quads, Quat cameraRotation) = 0;
};
