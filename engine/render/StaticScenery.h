#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

// The static renderers' triangles, merged into one mesh for each look and each square of the ground plan.
class StaticScenery {
public:
    struct Look {
        Material material;
        int layer = 0;
        bool castsShadow = true;

        friend bool operator==(const Look&, const Look&) = default;
    };

    struct Batch {
        MeshPtr mesh;  // In the world's space.
        Look look;
        // Small triangles are kept apart from large ones, because they can be shaded more cheaply.
        bool isFine = false;
    };

    // Whether the renderer is drawn through a batch instead of by itself.
    static bool Takes(const MeshRenderer& renderer);

    // Merges again if any static renderer has come, gone or changed.
    void Refresh();

    const std::vector<Batch>& Batches() const { return batches; }
    // Grows with each merge.
    int Revision() const { return revision; }

private:
    struct Source {
        Ref<MeshRenderer> renderer;
        MeshPtr mesh;
        std::uint32_t moveCount;
        Look look;

        friend bool operator==(const Source&, const Source&) = default;
    };

    void Merge();

    std::vector<Source> merged, present;
    std::vector<Batch> batches;
    int revision = 0;
};
