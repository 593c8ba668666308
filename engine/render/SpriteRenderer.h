#pragma once

#include <vector>

#include "engine/render/QuadRenderer.h"

// An unlit picture centred on its object. It reads the right way round when seen along the object's forward axis.
class SpriteRenderer : public QuadRenderer {
public:
    // Without one the sprite is a plain rectangle. A one-channel mask shows in `color`.
    TexturePtr texture;
    Color color = kWhite;
    Vec2 size{1, 1};  // Metres, before the object's scale.

    QuadStyle AppendQuads(std::vector<WorldQuad>& quads, Quat cameraRotation) override;
};
