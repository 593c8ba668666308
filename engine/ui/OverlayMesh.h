#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Placement.h"

// One frame of the interface as quads, in as few batches as their order allows. It knows no graphics API.
class OverlayMesh {
public:
    struct Vertex {
        Vec2 position;  // Pixels from the bottom left.
        Vec2 uv;
        // A rounded edge, in widths of its soft rim: xy is the way from the box's straight-sided core, and the colour
        // shows where that way is shorter than z and longer than w.
        Vec4 shape;
        std::array<std::uint8_t, 4> color;
    };

    struct Batch {
        // None for large plain areas, which need neither a texture nor a shape.
        TexturePtr texture;
        std::optional<Rect> clip;
        int quadCount = 0;
        // The texture is shown at less than half its size.
        bool shrinks = false;
    };

    // What the objects above a graphic do to it.
    struct Look {
        float alpha = 1, brightness = 1;
        bool greyed = false;
        std::optional<Rect> clip;
    };

    struct Box {
        Color top, bottom;
        float radius = 0;
        // Above 0, only a ring of this width is drawn.
        float ring = 0;
        float blur = 0;
        // For a shadow whose middle will be covered anyway.
        bool hollow = false;
        TexturePtr texture;
        Rect uv{{0, 1}, {1, 0}};
    };

    Look look;

    void Begin();
    void AddBox(const Placement& place, const Box& box);
    // The pen, the size and the outline are in the placement's units.
    void AddGlyph(const Placement& place, Glyph glyph, Vec2 pen, float size, Color color, float outline = 0);

    // Four to a quad: bottom left, bottom right, top left, top right.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    std::array<std::uint8_t, 4> Shade(Color color) const;
    void AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners);

    GlyphAtlas atlas;
    TexturePtr atlasTexture = atlas.GetTexture();
    float pixelsPerUnit = 1;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};
