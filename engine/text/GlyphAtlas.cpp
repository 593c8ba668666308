/*
 * Packs glyph pictures into one texture and remembers where each one lies. Quad rounds the request
 * to quarter pixels and looks it up by a key made of the rounded values; on a miss, Add places the
 * new picture on a shelf, a row filled from left to right, with the next shelf below it. Stored
 * quads are relative to the pen, so one entry serves every position. Once a glyph finds no room
 * the atlas counts as full until Clear.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace {

constexpr float kSteps = 4;  // Sizes, outlines and places are kept to a quarter of a pixel.
constexpr float kLargestEm = 1000;
// Larger glyphs are spaced evenly enough on whole pixels.
constexpr float kLargestShiftedEm = 48;
constexpr float kScalableEm = 64;
// The top left corner stays white, so that plain colours can be drawn with the same texture.
constexpr int kWhiteSide = 4;

std::uint64_t InSteps(float pixels) { return std::lround(pixels * kSteps); }

}  // namespace

GlyphAtlas::GlyphAtlas(int sidePixels, int marginPixels)
    : texture(std::make_shared<Texture>(Bitmap(sidePixels, sidePixels, 1))), margin(marginPixels) {
    Clear();
}

GlyphQuad GlyphAtlas::Quad(Glyph glyph, Vec2 pen, float pixelsPerEm, float outline) {
    // Written as a negation so that NaN is refused as well.
    if (!(pixelsPerEm >= 1 && pixelsPerEm <= kLargestEm)) return {};
    const float x = pixelsPerEm > kLargestShiftedEm ? std::round(pen.x) : std::round(pen.x * kSteps) / kSteps;
    // The whole part of x moves the quad and the rest goes into the picture: a pen at 10.3 is
    // rounded to 10.25, giving corner 10 and a shift of one step.
    const Vec2 corner(std::floor(x), std::round(pen.y));
    const std::uint64_t em = InSteps(pixelsPerEm), shift = InSteps(x - corner.x), thickening = InSteps(outline);
    // The index takes bits 0 to 15, the font 16 to 19, the shift (0 to 3) 20 to 23, the em (at
    // most 4000 steps) 24 to 39, and the outline the rest. A field that outgrew its bits would mix
    // up glyphs.
    const std::uint64_t key = thickening << 40 | em << 24 | shift << 20 | std::uint64_t(glyph.font) << 16 | glyph.index;

    auto found = quads.find(key);
    if (found == quads.end()) {
        found =
            quads.emplace(key, Add(Fonts::Rasterise(glyph, em / kSteps, shift / kSteps, thickening / kSteps))).first;
    }
    const GlyphQuad& quad = found->second;
    return {{corner + quad.rect.min, corner + quad.rect.max}, quad.uv};
}

GlyphQuad GlyphAtlas::ScalableQuad(const PlacedGlyph& placed) {
    const GlyphQuad quad = Quad(placed.glyph, {}, kScalableEm);
    const float scale = placed.size / kScalableEm;
    return {{placed.pen + quad.rect.min * scale, placed.pen + quad.rect.max * scale}, quad.uv};
}

// The middle of the white corner, so that bilinear filtering takes in white texels only.
Vec2 GlyphAtlas::WhiteTexel() const { return Vec2(kWhiteSide / 2.f / texture->Pixels().width); }

void GlyphAtlas::Clear() {
    Bitmap& pixels = texture->EditPixels();
    // Only the rows used so far are wiped, so this must come before the shelf is reset.
    std::fill_n(pixels.bytes.begin(), std::size_t(shelfTop + shelfHeight) * pixels.width, 0);
    for (int y = 0; y < kWhiteSide; ++y) std::fill_n(pixels.At(0, y), kWhiteSide, 255);
    quads.clear();
    shelfTop = 0;
    shelfHeight = shelfUsed = kWhiteSide;
    full = false;
}

// The quad takes in half a pixel of the margin, which keeps the edges smooth when it is scaled or turned.
GlyphQuad GlyphAtlas::Add(const GlyphPicture& picture) {
    const Bitmap& mask = picture.mask;
    if (mask.bytes.empty()) return {};
    const int side = texture->Pixels().width;
    // Both margins must fit, but shelfUsed leaves out the right one, as the next glyph brings its
    // own left margin. With side 1024 and margin 1, a mask 23 wide no longer fits after 1000.
    if (shelfUsed + mask.width + 2 * margin > side) {
        shelfTop += shelfHeight;
        shelfHeight = shelfUsed = 0;
    }
    if (shelfTop + mask.height + 2 * margin > side || mask.width + 2 * margin > side) {
        full = true;
        // Quad stores this empty result as well, so the glyph stays empty until Clear.
        return {};
    }

    const int x = shelfUsed + margin, y = shelfTop + margin;
    Bitmap& pixels = texture->EditPixels();
    for (int row = 0; row < mask.height; ++row) std::copy_n(mask.At(0, row), mask.width, pixels.At(x, y + row));
    shelfUsed = x + mask.width;
    shelfHeight = std::max(shelfHeight, mask.height + margin);

    const Vec2 size = Vec2(mask.width, mask.height) + 1.f;
    const Vec2 bottomLeft(picture.left - 0.5f, picture.top - mask.height - 0.5f);
    // Rows run downwards in the texture but y runs upwards in the quad, so v falls from uv.min to
    // uv.max.
    const Vec2 texel(x - 0.5f, y + mask.height + 0.5f);
    return {{bottomLeft, bottomLeft + size}, {texel / float(side), (texel + Vec2(size.x, -size.y)) / float(side)}};
}
