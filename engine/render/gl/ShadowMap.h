#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl/DrawList.h"

// The depths seen from the sun. The scenery is drawn once and kept; each frame restores what moving things covered in
// the frame before, and draws only those.
class ShadowMap {
public:
    static constexpr int kTextureUnit = 1;

    ShadowMap();

    // Brings the map up to date, and leaves it on its texture unit.
    void Draw(const SunView& sun, const DrawList& list);

private:
    struct Layer {
        void Allocate(glm::ivec2 size);

        GlTexture depths;
        GlFramebuffer framebuffer;
    };

    // The columns of one band of rows that moving things have been drawn on.
    struct Stain {
        int from = INT32_MAX, to = 0;
    };

    void DrawCasters(const Layer& layer, const DrawList& list, const std::vector<DrawItem>& casters) const;
    int RowsPerBand() const { return drawnFor->size.y / static_cast<int>(stains.size()) + 1; }
    void RestoreStains();
    void MarkStain(const Bounds& inClipSpace);

    MeshProgram program;
    Layer scenery, whole;
    std::array<Stain, 16> stains;
    // What the scenery's layer was drawn for.
    std::optional<SunView> drawnFor;
    int sceneryRevision = 0;
};
