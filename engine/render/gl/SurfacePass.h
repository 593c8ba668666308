#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/DrawList.h"

// Draws lit and glass meshes.
class SurfacePass {
public:
    SurfacePass();

    void Draw(View& view, const DrawList& list, const std::vector<DrawItem>& items);

private:
    struct Features {
        bool textured, lightsEachPixel;
        // With none, each vertex looks up its own shadow.
        int shadowTaps;

        friend auto operator<=>(const Features&, const Features&) = default;
    };

    struct Variant {
        explicit Variant(Features features);

        MeshProgram program;
        GLint finish, shadowLift;
    };

    static Features FeaturesFor(const DrawItem& item, const View& view);

    // Each is compiled when it is first needed.
    std::map<Features, Variant> variants;
    bool inSoftware;
};
