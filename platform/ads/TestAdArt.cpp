/*
 * Draws the test ads in code from a product's colours, icon, name and slogan, with a TEST AD tag
 * on each. Banner, Rectangle, NativeOverlay and FullScreen build interface objects under a given
 * frame from shared pieces, and their button reports clicks through the creative's callback.
 * Poster instead paints similar parts into a bitmap, for a texture that has no button.
 */
#include "platform/ads/TestAdArt.h"

#include "engine/animation/Tween.h"
#include "engine/text/TextPictures.h"
#include "engine/ui/Canvas.h"
#include "platform/SystemUi.h"

namespace platform::TestAdArt {
namespace {

using namespace SystemUi;

constexpr Color kSoftWhite = kWhite.WithAlpha(0.9f);

// A faint copy of the product's icon behind a full-screen ad.
struct Echo {
    Vec2 place;  // A fraction of the screen.
    float size, degrees;
};

constexpr Echo kEchoes[] = {{{0.06f, 0.66f}, 90, 18}, {{0.13f, 0.14f}, 130, -14}, {{0.45f, 0.87f}, 80, -22},
                            {{0.50f, 0.09f}, 70, 26}, {{0.73f, 0.86f}, 120, 12},  {{0.95f, 0.62f}, 76, -28},
                            {{0.87f, 0.17f}, 170, 16}};

Image& Gradient(Object& parent, const TestProduct& product, Vec2 size, float cornerRadius) {
    Image& box = Box(parent, "Gradient", size, product.light, cornerRadius);
    box.bottomColor = product.dark;
    return box;
}

Image& Ground(Object& frame, const TestProduct& product, float cornerRadius) {
    // Needs no size of its own, as Stretch fits it to the frame.
    Image& ground = Gradient(frame, product, {}, cornerRadius);
    RectOf(ground).Stretch();
    return ground;
}

// The product's icon on a white tile, like an app's.
RectTransform& Tile(Object& parent, const TestProduct& product, float size) {
    Image& tile = Box(parent, "Tile", Vec2(size), kPaper, size * 0.24f);
    tile.bottomColor = Lerp(kPaper, product.light, 0.2f);
    tile.shadow = {kBlack.WithAlpha(0.25f), {0, -size * 0.05f}, size * 0.12f};
    Glyph(tile.Owner(), product.icon, size * 0.64f, Lerp(product.light, product.dark, 0.45f));
    return RectOf(tile);
}

// Rings of light around a tile.
void Halo(Object& parent, float size) {
    // The smaller disc lies over the larger, so the light grows towards the middle: about 15%
    // white where both overlap, 8% in the outer ring.
    for (const float share : {1.f, 0.78f})
        Box(parent, "Halo", Vec2(size * share), kWhite.WithAlpha(0.08f), Image::kRound);
}

RectTransform& Tag(Object& parent, float height) {
    Image& tag = Box(parent, "TestTag", {height * 3.7f, height}, kTestTagColor, height * 0.28f);
    RectOf(Text(tag.Owner(), "TEST AD", {}, {.size = height * 0.68f, .bold = true, .wrap = false}, kInk)).Stretch();
    return RectOf(tag);
}

RectTransform& LeftText(Object& parent, std::string_view text, Vec2 size, bool bold, Color color) {
    return RectOf(
        Text(parent, text, size, {.size = size.y * 0.8f, .bold = bold, .align = Align::Start, .wrap = false}, color));
}

void TagAndSource(Object& parent, const Creative& creative, float height, Vec2 margin, Color ink) {
    Tag(parent, height).Pin(Anchor::kTopLeft, margin);
    // The tag is 3.7 heights wide, so the text starts 0.4 of a height after it. It is 0.8 as tall,
    // and dropping it by 0.1 centres it on the tag.
    LeftText(parent, creative.source, {height * 11, height * 0.8f}, true, ink)
        .Pin(Anchor::kTopLeft, margin + Vec2(height * 4.1f, -height * 0.1f));
}

// A test ad leads nowhere, so its button says that the click has been counted.
RectTransform& Action(Object& parent, const Creative& creative, Vec2 size, Color fill, Color ink) {
    Button& button = Pill(parent, std::string(creative.product.action), size, fill, ink);
    button.Owner().name = "AdAction";
    // Relies on Pill having put a Label under the button.
    button.onClick.Wire(*button.Owner().GetInChildren<Label>(), &Label::SetText, "Click counted")
        .Wire(creative.onClick);
    return RectOf(button);
}

void Stars(Object& parent, float size) {
    // Five stars and four gaps of an eighth fill 5.5 sizes exactly: at 36, 180 + 18 = 198.
    Layout& row = Line(parent, Layout::Kind::Row, {size * 5.5f, size * 1.5f}, size / 8);
    row.alignY = Align::Start;
    for (int star = 0; star < 5; ++star) Glyph(row.Owner(), Icon("star"), size, kTestTagColor);
}

// The name, the slogan, the stars and the button, one under another. At scale 1 they are 560 wide.
RectTransform& Pitch(Object& parent, const Creative& creative, float scale) {
    // The rows take 104 + 40 + 54 + 76 = 274, and three gaps of 14 bring that to 316 of the 340.
    Layout& layout = Line(parent, Layout::Kind::Column, Vec2(560, 340) * scale, 14 * scale);
    layout.alignX = Align::Start;
    Object& column = layout.Owner();
    LeftText(column, creative.product.name, Vec2(560, 104) * scale, true, kWhite);
    LeftText(column, creative.product.slogan, Vec2(560, 40) * scale, true, kSoftWhite);
    Stars(column, 36 * scale);
    Action(column, creative, Vec2(300, 76) * scale, kPaper, creative.product.dark);
    return RectOf(layout);
}

// The tile in its halo, with the pitch beside it.
void Showcase(Object& parent, const Creative& creative, float scale) {
    Object& emblem = parent.AddChild("Emblem");
    // At scale 1 the halo spans -540 to -60 and the pitch 0 to 560, which leaves 60 between them.
    emblem.Add<RectTransform>().offset = {-300 * scale, 0};
    Halo(emblem, 480 * scale);
    Object& tile = Tile(emblem, creative.product, 250 * scale).Owner();
    tile.SetLocalRotation(Euler(0, 0, 5));
    // Swings from the 5 degrees set above to -5 and back. It runs in real time, so it keeps moving
    // while a full-screen ad holds the game still.
    Tween::LocalRotate(tile, {0, 0, -5}, 1.8f)
        .SetEase(Ease::InOut)
        .SetLoops(Tween::kForever, LoopStyle::BackAndForth)
        .InRealTime();
    Pitch(parent, creative, scale).offset = {280 * scale, 0};
}

void PaintGround(Bitmap& picture, const TestProduct& product, Vec2 haloCenter, float haloRadius, Rect tag) {
    for (int y = 0; y < picture.height; ++y) {
        const Color row = Lerp(product.light, product.dark, float(y) / picture.height);
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 point(x, y);
            // Is 1 inside the circle and 0 outside, with a soft edge one pixel wide: at radius
            // 100, a point 99.5 away gets 0.5 and is tinted 8% white.
            const float halo = Clamp01(haloRadius - glm::distance(point, haloCenter));
            const Color color = tag.Contains(point) ? kTestTagColor : Lerp(row, kWhite, 0.16f * halo);
            std::ranges::copy(std::array{color.r * 255, color.g * 255, color.b * 255, 255.f}, picture.At(x, y));
        }
    }
}

}  // namespace

void Banner(Object& frame, const Creative& creative) {
    Image& ground = Ground(frame, creative.product, 10);
    ground.shadow = {kBlack.WithAlpha(0.3f), {}, 5};
    Tile(frame, creative.product, 38).Pin(Anchor::kLeft, {7, 0});
    LeftText(frame, creative.product.name, {140, 24}, true, kWhite).Pin(Anchor::kTopLeft, {54, -4.5f});
    LeftText(frame, creative.product.slogan, {240, 17}, true, kSoftWhite).Pin(Anchor::kBottomLeft, {54, 5});
    // Clears the button, which reaches 8 + 116 = 124 in from the right edge, by 8.
    Tag(frame, 17).Pin(Anchor::kTopRight, {-132, -8});
    Action(frame, creative, {116, 36}, kPaper, creative.product.dark).Pin(Anchor::kRight, {-8, 0});
}

void Rectangle(Object& frame, const Creative& creative) {
    Ground(frame, creative.product, 16).shadow = kCardShadow;
    Object& emblem = frame.AddChild("Emblem");
    emblem.Add<RectTransform>().offset = {0, 60};
    Halo(emblem, 110);
    Tile(emblem, creative.product, 60);
    Tag(frame, 18).Pin(Anchor::kTopLeft, {12, -12});
    RectOf(Text(frame, creative.product.name, {276, 40}, {.size = 31, .bold = true}, kWhite)).offset = {0, -20};
    RectOf(Text(frame, creative.product.slogan, {276, 22}, {.size = 15, .bold = true}, kSoftWhite)).offset = {0, -48};
    Action(frame, creative, {180, 42}, kPaper, creative.product.dark).Pin(Anchor::kBottom, {0, 14});
}

void NativeOverlay(Object& frame, const Creative& creative, Vec2 size) {
    Ground(frame, creative.product, 0).shadow = {kBlack.WithAlpha(0.35f), {0, 4}, 18};
    // The tighter side decides, so the showcase fits both ways: a height of 270 allows a scale of
    // 0.5 at most.
    Showcase(frame, creative, std::min(size.x / Canvas::kReferenceSize.x, size.y / 540));
    TagAndSource(frame, creative, 24, {20, -18}, kSoftWhite);
}

void FullScreen(Object& frame, const Creative& creative) {
    Ground(frame, creative.product, 0);
    for (const Echo& echo : kEchoes) {
        RectTransform& rect = RectOf(Glyph(frame, creative.product.icon, echo.size, kWhite.WithAlpha(0.09f)));
        // Both anchors at one point keep the icon's size fixed and place it by a fraction of the
        // screen, whatever the screen's shape.
        rect.anchorMin = rect.anchorMax = echo.place;
        rect.Owner().SetLocalRotation(Euler(0, 0, echo.degrees));
    }
    Showcase(frame, creative, 1);
    TagAndSource(frame, creative, 32, {32, -40}, kSoftWhite);
}

TexturePtr Poster(const TestProduct& product, float aspect) {
    constexpr float kLongSide = 512;
    // Keeps the shorter side from vanishing: it is never below 512 / 8 = 64 pixels. Beyond these
    // limits the poster no longer has the surface's proportions.
    aspect = std::clamp(aspect, 0.25f, 8.f);
    const Vec2 size =
        glm::round(aspect > 1 ? Vec2(kLongSide, kLongSide / aspect) : Vec2(kLongSide * aspect, kLongSide));
    const auto part = [size](Vec2 from, Vec2 to) { return Rect{from * size, to * size}; };

    // The icon stands beside the words on a wide surface, and above them on any other.
    const bool wide = aspect > 1.4f;
    const Rect emblem = wide ? part({0.03f, 0.16f}, {0.37f, 0.9f}) : part({0.1f, 0.14f}, {0.9f, 0.58f});
    const Rect name = wide ? part({0.4f, 0.2f}, {0.96f, 0.52f}) : part({0.06f, 0.6f}, {0.94f, 0.77f});
    const Rect slogan = wide ? part({0.4f, 0.52f}, {0.96f, 0.86f}) : part({0.1f, 0.77f}, {0.9f, 0.95f});
    // The largest circle that fits the emblem's box. At 512 by 256 the box is about 174 by 189
    // pixels, so the radius is 87; a square icon 1.35 radii across then stays inside the circle,
    // corners included.
    const float radius = std::min(emblem.Size().x, emblem.Size().y) / 2;
    const Rect tag{{0, 0}, Vec2(3.7f, 1) * std::min(size.x, size.y) * 0.11f};

    Bitmap picture(size.x, size.y);
    // Comes first because it writes every pixel; the icon and words are painted over it.
    PaintGround(picture, product, emblem.Center(), radius, tag);
    PaintIcon(picture, product.icon, kWhite, emblem.Center(), radius * 1.35f);
    PaintText(picture, product.name, {.size = name.Size().y * 0.75f, .bold = true, .wrap = false}, kWhite, name);
    // At about a third of the box's height, the slogan has room to wrap onto a second line.
    PaintText(picture, product.slogan, {.size = slogan.Size().y * 0.32f, .bold = true}, kSoftWhite, slogan);
    PaintText(picture, "TEST AD", {.size = tag.Size().y * 0.68f, .bold = true, .wrap = false}, kInk, tag);
    return std::make_shared<Texture>(std::move(picture));
}

}  // namespace platform::TestAdArt
