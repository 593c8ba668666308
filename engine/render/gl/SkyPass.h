#pragma once

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/View.h"

// Fills whatever the solid meshes have left with the sky.
class SkyPass {
public:
    SkyPass();

    void Draw(View& view) const;

private:
    GlProgram program;
    GlVertexArray noVertices;
};
