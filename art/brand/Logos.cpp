/*
 * Draws two logos and a ray mask into textures. The maker's logo is painted straight into a
 * bitmap, anew on each call. The game's logo is stacked from flat shapes with their outlines
 * behind them, bent as a whole and then rendered. It and the sunburst are kept in function
 * statics, so the first call pays for them and later calls share one texture.
 */
#include "art/brand/Logos.h"

#include "art/place/Lettering.h"
#include "art/place/Palette.h"
#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"
#include "engine/text/TextPictures.h"

namespace art {
namespace {

constexpr Color kOutline = Rgb(0x06232b);
constexpr int kLetterSides = 14;

// Swells round strokes by `weight`, and presses them flat.
Shape Bold(const Shape& letters, float weight) {
    Mesh mesh = letters.Where([](Vec3, Vec3 normal) { return normal.z < 0.2f; }).Data();
    for (Vertex& vertex : mesh.vertices) vertex.position += vertex.normal * weight;
    return Shape(std::move(mesh));
}

// Laid out at unit height and scaled at the end, so that the outline and offsets keep their
// proportion: at a height of 1.12 the outline's swell of 0.17 becomes about 0.19.
Shape Word(std::string_view text, float height, Color bottom, Color top, Color side) {
    const Shape letters = Lettering(text, 1, kLetterSides, 0.075f), face = Bold(letters, 0.05f);
    return Layered({Bold(letters, 0.17f).Painted(kOutline).Row(2, {0, 0.14f, 0}).At(0, -0.07f, 0),
                    face.Painted(side).Row(2, {0, 0.06f, 0}).At(0, -0.09f, 0), face.Painted(kWhite),
                    face.Graded(bottom, top).At(0, -0.03f, 0)})
        .Scaled({height, height, 1});
}

Shape Stars() {
    Shape stars;
    for (const int place : {-2, 2, -1, 1, 0}) {
        // The stars shrink and close up away from the middle: place 2 gets a size of 0.34, an x of
        // 1.88 and a turn of -16.
        const float size = 0.5f - 0.08f * std::abs(place);
        const Contour outline = Star(5, size, size * 0.52f);
        const Shape star = Layered({(Polygon(outline) + Hoop(outline, 0.08f)).Painted(kOutline),
                                    Polygon(outline).Graded(Rgb(0xf9a01b), Rgb(0xfff0a0))});
        stars += star.Turned(0, 0, -8.f * place).At(place * (1.06f - 0.06f * std::abs(place)), 0, 0);
    }
    return stars;
}

// Its long edges are finely divided, so that it can be bent.
Shape Band(Vec2 size) {
    return Sheet(24, 1, [size](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * size, 0); });
}

Shape Ribbon() {
    const Shape word = Bold(Lettering("HOTEL", 1, kLetterSides, 0.25f), 0.02f).Scaled(0.62f);
    // The tail begins at 2.2, behind a band that reaches 2.6, so that no gap opens between them.
    const Contour tail{{2.2f, 0.36f}, {3.55f, 0.36f}, {3.2f, -0.16f}, {3.55f, -0.68f}, {2.2f, -0.68f}};
    return Layered({(Polygon(tail) + Hoop(tail, 0.08f)).Painted(kOutline).Paired(),
                    Polygon(tail).Painted(palette::kWine).Paired(), Band({5.36f, 1.36f}).Painted(kOutline),
                    Band({5.2f, 1.2f}).Graded(palette::kCrimson.Shaded(0.85f), Rgb(0xf9605a)),
                    word.Painted(palette::kWine).At(0, -0.05f, 0), word.Painted(palette::kIvory)});
}

}  // namespace

TexturePtr TamselGamesLogo() {
    Bitmap picture(512, 128);
    PaintIcon(picture, Icon("hexagon"), palette::kCoral, {64, 64}, 140);
    PaintIcon(picture, Icon("gamepad-variant"), palette::kIvory, {64, 62}, 76);
    PaintText(picture, "<b>tamsel</b>games", {.size = 58, .align = Align::Start}, palette::kIvory,
              {{134, 0}, {512, 122}});
    return std::make_shared<const Texture>(std::move(picture));
}

TexturePtr GameLogo() {
    static const TexturePtr picture = [] {
        // The warp comes after the stacking, so that the band, stars, ribbon and word follow one
        // curve: at x = 3.5 a point drops by 0.022 * 12.25, about 0.27.
        const Shape logo =
            Layered({Band({7, 1.7f}).Painted(kOutline).At(0, 0.2f, 0), Stars().At(0, 2.8f, 0), Ribbon().At(0, 1.58f, 0),
                     Word("TOLLMERE", 1.12f, Rgb(0xf99a14), Rgb(0xfff0a0), Rgb(0xa85708))})
                .Warped([](Vec3 p) { return p - kUp * 0.022f * p.x * p.x; });
        // Clear, but dark, or the outline would get a light fringe where the picture is enlarged.
        const Shape ground = Oblong(Vec2(logo.Extent().Size()) + 0.06f).Painted(kOutline.WithAlpha(0));
        return Picture(Layered({ground.At(Vec3(Vec2(logo.Extent().Center()), 0)), logo}), {752, 400});
    }();
    return picture;
}

TexturePtr Sunburst() {
    static const TexturePtr picture = [] {
        constexpr int kPixels = 384, kRays = 14;
        Bitmap mask(kPixels, kPixels, 1);
        for (int y = 0; y < kPixels; ++y) {
            for (int x = 0; x < kPixels; ++x) {
                // Pixel centres map to -1 to 1. In the corners the reach passes 1, where the fade
                // has already brought the mask to 0.
                const Vec2 point = (Vec2(x, y) + 0.5f) * (2.f / kPixels) - 1.f;
                const float reach = glm::length(point);
                // The factor of reach keeps the edge of a ray about two pixels soft at any
                // distance, since the rays widen outwards at the same pace. kRays has to be whole,
                // or a seam would show where atan2 jumps from pi to -pi.
                const float ray = Clamp01(0.5f + 6 * reach * std::sin(kRays * std::atan2(point.y, point.x)));
                *mask.At(x, y) = 255 * Lerp(0.45f, 1.f, ray) * (1 - glm::smoothstep(0.f, 1.f, reach));
            }
        }
        return std::make_shared<const Texture>(std::move(mask));
    }();
    return picture;
}

}  // namespace art
