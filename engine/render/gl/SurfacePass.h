#pragma once

#include <map>

#include "engine/render/gl/DrawList.h"

// Draws lit, unlit and glass meshes.
class SurfacePass {
public:
    void Draw(View& view, const DrawList& list, const std::vector<DrawItem>& items);

private:
    struct Variant {
        Variant(const Detail& detail, bool textured);

        MeshProgram program;
        GLint finish, shadowLift;
    };

    // By quality level and whether there is a texture; each is compiled when it is first needed.
    std::map<std::pair<int, bool>, Variant> variants;
};
