#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Grain.h"
#include "engine/render/MeshRenderer.h"

// The static renderers' triangles, merged into one mesh for each look, grain and square of the ground plan.
class StaticScenery {
public:
    struct Look {
        Material material;
        int layer = 0;
        bool castsShadow = true;

        friend bool operator==(const Look&, const Look&) = default;
    };

    struct Batch {
        Mesh mesh;  // In the world's space.
        Look look;
        Grain grain;
    };

    // Whether the renderer is drawn through a batch instead of by itself.
    static bool Takes(const MeshRenderer& renderer);

    // Whether any static renderer has come, gone or changed since the last call.
    bool NoteChanges();
    // Of the renderers as they were last noted.
    std::vector<Batch> Merge() const;

private:
    struct Source {
        Ref<MeshRenderer> renderer;
        MeshPtr mesh;
        std::uint32_t moveCount;
        Look look;

        friend bool operator==(const Source&, const Source&) = default;
    };

    std::vector<Source> noted, present;
};
