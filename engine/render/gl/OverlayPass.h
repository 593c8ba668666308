#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/StreamBuffer.h"

// Draws the interface over whatever the bound framebuffer holds. It blends in sRGB, as design tools do, and is cheapest
// on a target without multisampling. It needs a current graphics context for all of its life.
class OverlayPass {
public:
    OverlayPass();

    // Leaves blending on, and depth testing and culling off.
    void Draw();

private:
    void ReserveQuads(std::size_t count);

    GlProgram plain, shaped;
    GLint plainScreen = plain.Uniform("screen"), shapedScreen = shaped.Uniform("screen");
    GlVertexArray layout;
    StreamBuffer vertices;
    GlBuffer indices;
    std::size_t indexedQuads = 0;
};
