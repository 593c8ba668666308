#pragma once

#include <vector>

#include "engine/render/gl/DrawList.h"

// Draws holograms: the rigid ones first, and then the skinned ones around them, so that what a figure carries shows
// in its own pure colour however deep inside it is.
class HologramPass {
public:
    HologramPass();

    void DrawRigid(View& view, const DrawList& list) const;
    void DrawSkinned(View& view, const DrawList& list) const;

private:
    void Draw(View& view, const DrawList& list, const std::vector<DrawItem>& items, Vec2 coreLook) const;

    MeshProgram program;
    GLint core;
};
