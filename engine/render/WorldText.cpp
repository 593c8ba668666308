/*
 * Turns laid out text into one quad for each glyph that has a width. The layout is kept between
 * calls and redone only when the text, style or box differs from what it was made for; the atlas
 * is shared by all world texts of a run.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/text/GlyphAtlas.h"

namespace {

struct WorldAtlas : GlyphAtlas {
    WorldAtlas() : GlyphAtlas(1024, 8) {}
};

}  // namespace

QuadStyle WorldText::AppendQuads(std::vector<WorldQuad>& quads, Quat) {
    if (text != setText || style != setStyle || box != setBox) {
        layout.Set(text, style, box);
        setText = text;
        setStyle = style;
        setBox = box;
    }

    WorldAtlas& atlas = PerRun<WorldAtlas>();
    const Mat4& world = Owner().WorldMatrix();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const auto [rect, uv] = atlas.ScalableQuad(glyph);
        const Vec2 halfSize = rect.Size() / 2.f;
        if (halfSize.x <= 0) continue;
        // Taking off half the box centres it on the object: in a box 4 wide, a glyph at x = 1
        // lands at -1.
        quads.push_back({.center = Owner().ToWorld({rect.Center() - box / 2.f, 0}),
                         .right = world[0] * halfSize.x,
                         .up = world[1] * halfSize.y,
                         .color = glyph.color ? glyph.color->WithAlpha(color.a) : color,
                         .uv = {{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}}});
    }
    return {atlas.GetTexture()};
}
