#pragma once

#include "engine/render/gl/HologramPass.h"
#include "engine/render/gl/OutlinePass.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/SurfacePass.h"

// Draws the world as one camera sees it, pass by pass.
class WorldPass {
public:
    // The framebuffer needs depth and stencil.
    void Draw(View& view, GLuint framebuffer);

private:
    GlBuffer viewBlock;
    DrawList list;
    ShadowMap shadows;
    SurfacePass surfaces;
    SkyPass sky;
    HologramPass holograms;
    OutlinePass outlines;
    QuadPass quads;
};
