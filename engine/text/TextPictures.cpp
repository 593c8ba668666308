/*
 * Paints text and icons into bitmaps on the processor. PaintText lays the text out and PaintIcon
 * places a single glyph; both go through PaintGlyph, which rasterises the glyph and blends its
 * mask into the picture pixel by pixel. TextTexture measures a text first, then paints it on a
 * ground of that size.
 */
#include "engine/text/TextPictures.h"

#include <algorithm>

namespace {

constexpr float kTextureMargin = 2;

void Blend(std::uint8_t* pixel, int channels, Color color, float coverage) {
    const float over = color.a * coverage;
    // The opacity after painting; a picture without alpha counts as opaque. The colour moves by
    // over / alpha: half coverage on a clear pixel gives alpha 0.5 and the full colour, on an
    // opaque one an even mix.
    const float alpha = Lerp(channels == 4 ? pixel[3] / 255.f : 1, 1.f, over);
    // Must come before the division, as alpha is 0 too when nothing is painted on a clear pixel.
    if (over <= 0) return;
    const float source[] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i) pixel[i] = std::lround(Lerp<float>(pixel[i], Clamp01(source[i]) * 255, over / alpha));
    if (channels == 4) pixel[3] = std::lround(alpha * 255);
}

void PaintGlyph(Bitmap& picture, Glyph glyph, Vec2 pen, float size, Color color) {
    const GlyphPicture drawn = Fonts::Rasterise(glyph, size, pen.x - std::floor(pen.x));
    const int left = static_cast<int>(std::floor(pen.x)) + drawn.left, top = std::lround(pen.y) - drawn.top;
    for (int y = std::max(top, 0); y < std::min(top + drawn.mask.height, picture.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + drawn.mask.width, picture.width); ++x) {
            Blend(picture.At(x, y), picture.channels, color, *drawn.mask.At(x - left, y - top) / 255.f);
        }
    }
}

// Clear, but in the colour that will be painted on it, so that filtering draws no dark fringe.
Bitmap Ground(Vec2 size, Color color) {
    Bitmap ground(std::ceil(size.x), std::ceil(size.y));
    // Passing 3 channels sets the colour and leaves the alpha byte alone.
    for (std::size_t at = 0; at < ground.bytes.size(); at += 4) Blend(&ground.bytes[at], 3, color.WithAlpha(1), 1);
    return ground;
}

}  // namespace

void PaintText(Bitmap& picture, std::string_view text, const TextStyle& style, Color color, Rect box) {
    TextLayout layout;
    layout.Set(text, style, box.Size());
    for (const PlacedGlyph& placed : layout.glyphs) {
        // The layout measures upwards from the bottom of the box, the picture downwards from its
        // top.
        const Vec2 pen(box.min.x + placed.pen.x, box.max.y - placed.pen.y);
        PaintGlyph(picture, placed.glyph, pen, placed.size, placed.color.value_or(color));
    }
}

void PaintIcon(Bitmap& picture, Icon icon, Color color, Vec2 center, float sizePixels) {
    // The baseline lies 0.375 em below the centre: at 32 pixels around (16, 16) the pen is at (0,
    // 28).
    const Vec2 pen = center + Vec2(-0.5f, 0.5f - Fonts::kIconDescent) * sizePixels;
    PaintGlyph(picture, Fonts::Find(icon), pen, sizePixels, color);
}

TexturePtr TextTexture(std::string_view text, const TextStyle& style, Color color) {
    TextLayout layout;
    layout.Set(text, style);
    Bitmap picture = Ground(layout.size + 2 * kTextureMargin, color);
    // Laid out again, now in a box of the measured size, because without a box the lines are
    // aligned about an edge at 0.
    PaintText(picture, text, style, color, {Vec2(kTextureMargin), layout.size + kTextureMargin});
    return std::make_shared<Texture>(std::move(picture));
}
