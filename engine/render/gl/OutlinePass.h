#pragma once

#include "engine/render/gl/DrawList.h"

// Draws outlines: the meshes swollen by so many pixels, everywhere but within their own silhouette.
class OutlinePass {
public:
    OutlinePass();

    void Draw(View& view, const DrawList& list) const;

private:
    MeshProgram program;
    GLint width;
};
