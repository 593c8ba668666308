#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

// Where a glyph is drawn and where its picture lies in the atlas. `uv.min` belongs to the corner `rect.min`.
struct GlyphQuad {
    Rect rect, uv;
};

// One single-channel texture that holds the glyphs asked for so far, each at the size it was asked for.
class GlyphAtlas {
public:
    // A texture that will be mipmapped wants a wider margin between its glyphs.
    explicit GlyphAtlas(int sidePixels = 1024, int marginPixels = 1);

    // In pixels, on whole ones, for a pen that is given in pixels. Empty for a space, or when the atlas is full.
    GlyphQuad Quad(Glyph glyph, Vec2 pen, float pixelsPerEm, float outline = 0);
    // In the layout's units, for text in the world: one picture of the glyph serves every size.
    GlyphQuad ScalableQuad(const PlacedGlyph& placed);

    TexturePtr GetTexture() const { return texture; }
    Vec2 WhiteTexel() const;

    bool IsFull() const { return full; }
    // Every quad handed out so far becomes void.
    void Clear();

private:
    GlyphQuad Add(const GlyphPicture& picture);

    std::shared_ptr<Texture> texture;
    std::unordered_map<std::uint64_t, GlyphQuad> quads;
    int margin;
    int shelfTop = 0, shelfHeight = 0, shelfUsed = 0;
    bool full = false;
};
