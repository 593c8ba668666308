#pragma once

#include "engine/render/Texture.h"

// A texture that a camera draws into. Until then, and when there is no graphics context, it is plain grey.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
};
