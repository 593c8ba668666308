/*
 * Draws the coins, gems, heaps and medal from flat coloured shapes and hands them out as textures.
 * Small builders make pieces about two units wide, Placed sizes and tilts them, and Layered sets
 * them one before another, later entries covering earlier ones. The public functions keep their
 * textures in local statics, so the drawing is done on the first call and later calls return the
 * same pictures.
 */
#include "art/props/Currency.h"

#include <array>

#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

constexpr int kPixels = 144, kHeapPixels = 208;
constexpr Color kDarkGold = Rgb(0xb46f0c);

Shape Disc(float radius) { return Polygon(Circle(radius, 48)); }

Shape Facet(Contour corners, std::uint32_t color) { return Polygon(std::move(corners)).Painted(Rgb(color)); }

Shape Slab(Vec2 size, float radius) { return Polygon(RoundedRectangle(size, radius, 6)); }

// The dark copies of the disc and the star lie lower than the bright ones, so they show as an edge
// beneath them.
Shape Coin() {
    const Shape star = Polygon(Star(5, 0.55f, 0.27f));
    return Layered({Disc(1).Painted(kDarkGold).At(0, -0.12f, 0), Disc(1).Graded(Rgb(0xfbb322), Rgb(0xffe98c)),
                    Disc(0.77f).Graded(Rgb(0xf7ae24), Rgb(0xdc8a10)), star.Painted(kDarkGold).At(0, -0.08f, 0),
                    star.Graded(Rgb(0xffd955), Rgb(0xfff6c8)).At(0, -0.01f, 0)});
}

// Five facets form the crown above y = 0.24 and three run down to the tip. Neighbours use the same
// named corners, so moving a corner moves the facets that meet there together and opens no gap.
Shape Gem() {
    constexpr Vec2 kTopLeft{-0.56f, 0.78f}, kTop{0, 0.78f}, kTopRight{0.56f, 0.78f}, kTip{0, -0.95f};
    constexpr Vec2 kLeft{-1, 0.24f}, kInnerLeft{-0.4f, 0.24f}, kInnerRight{0.4f, 0.24f}, kRightEnd{1, 0.24f};
    return {
        Facet({kLeft, kInnerLeft, kTopLeft}, 0x8fe9ff),       Facet({kInnerLeft, kTop, kTopLeft}, 0xe4fbff),
        Facet({kInnerLeft, kInnerRight, kTop}, 0xa8f0ff),     Facet({kInnerRight, kTopRight, kTop}, 0x74dcfb),
        Facet({kInnerRight, kRightEnd, kTopRight}, 0x3fbff0), Facet({kLeft, kTip, kInnerLeft}, 0x3db8ee),
        Facet({kInnerLeft, kTip, kInnerRight}, 0x66d8fd),     Facet({kInnerRight, kTip, kRightEnd}, 0x1d8fd6),
    };
}

// The tilt is in degrees and turns the piece about its own origin, before the move to x and y.
// Depth is not scaled.
Shape Placed(const Shape& piece, float x, float y, float scale, float tilt = 0) {
    return piece.Scaled({scale, scale, 1}).Turned(0, 0, tilt).At(x, y, 0);
}

// Needs a count of at least 1, since the depth is divided by it at the end.
Shape CoinStack(int count) {
    const auto oval = [](float radius) { return Disc(radius).Scaled({1, 0.4f, 1}); };
    // The rim is 0.28 high and its dark copy hangs 0.07 lower. Together they make the 0.35 by
    // which each coin rises, so the dark edge of one coin ends level with the face of the coin
    // below.
    const Shape rim = oval(1).At(0, -0.28f, 0) + Oblong({2, 0.28f}).At(0, -0.14f, 0);
    const Shape coin =
        Layered({rim.Painted(kDarkGold).At(0, -0.07f, 0), rim.Graded(Rgb(0xffc93c), Rgb(0xdc8a10), kRight),
                 oval(1).Painted(Rgb(0xffe98c)), oval(0.74f).Graded(Rgb(0xfbc233), Rgb(0xe89a16))});
    Shape stack;
    // Higher coins also stand nearer, so that they cover the ones below. The four layers of a coin
    // span 0.75 in depth, less than the step of 1, so coins don't mix. The sine shifts them
    // sideways, by about 0.047 for coin 1 and -0.07 for coin 2.
    for (int i = 0; i < count; ++i) stack += coin.At(0.07f * std::sin(2.4f * i), 0.35f * i, -i);
    // Brings the depth below 1, so that the stack can be a single layer of a picture: with 4 coins
    // the nearest part lies at -3.75 / 4, about -0.94.
    return stack.Scaled({1, 1, 1.f / count});
}

// Rimmed, so that gems in a heap stay apart.
Shape LooseGem() { return Layered({Gem().Scaled(1.1f).Painted(Rgb(0x0f5c9e)), Gem()}); }

Shape Glint() { return Polygon(Star(4, 1, 0.24f)); }

// Open, and brimming with the piece.
Shape Chest(const Shape& piece, Color wood) {
    const auto brass = [](const Shape& part) { return part.Graded(Rgb(0xe89a16), Rgb(0xffe07a)); };
    // Runs from back to front: the lid, the pieces, then the box, which hides their lower edges.
    // Moving the pieces further down the list would lay them over the box.
    return Layered({
        brass(Slab({4.5f, 2.5f}, 0.8f)).At(0, 1.3f, 0),
        Slab({3.9f, 2}, 0.55f).Graded(wood.Shaded(0.35f), wood.Shaded(0.65f)).At(0, 1.25f, 0),
        Placed(piece, -0.55f, 1.25f, 0.7f, 16),
        Placed(piece, 0.65f, 1.15f, 0.66f, -20),
        Placed(piece, -1.45f, 0.55f, 0.68f, 28),
        Placed(piece, 1.45f, 0.55f, 0.68f, -26),
        Placed(piece, 0, 0.55f, 0.74f, 4),
        brass(Slab({4.6f, 2.3f}, 0.3f)).At(0, -1, 0),
        Slab({3.8f, 1.4f}, 0.12f).Graded(wood.Shaded(0.7f), wood).At(0, -1.08f, 0),
        Oblong({3.8f, 0.06f}).Row(2, {0, 0.48f, 0}).Painted(wood.Shaded(0.5f)).At(0, -1.08f, 0),
        Slab({4.9f, 0.5f}, 0.2f).Painted(kDarkGold).At(0, -0.16f, 0),
        brass(Slab({4.9f, 0.5f}, 0.2f)).At(0, -0.06f, 0),
        Slab({1, 1.15f}, 0.3f).Painted(kDarkGold).At(0, -0.6f, 0),
        brass(Slab({0.9f, 1.05f}, 0.26f)).At(0, -0.52f, 0),
        (Disc(0.16f) + Oblong({0.13f, 0.34f}).At(0, -0.2f, 0)).Painted(Rgb(0x4a2c05)).At(0, -0.42f, 0),
        Placed(Glint(), 1.5f, 1.75f, 0.6f) + Placed(Glint(), -1.5f, 1.45f, 0.36f),
    });
}

TexturePtr HeapPicture(const Shape& heap) { return Picture(heap, kHeapPixels); }

}  // namespace

TexturePtr CoinPicture() {
    static const TexturePtr picture = Picture(Coin(), kPixels);
    return picture;
}

TexturePtr GemPicture() {
    static const TexturePtr picture = Picture(Gem(), kPixels);
    return picture;
}

TexturePtr CoinsPicture(Heap size) {
    // The order must follow Heap, whose value is the index. The first call draws all three sizes,
    // whichever is asked for.
    static const std::array pictures{
        HeapPicture(Layered({CoinStack(4).At(-0.55f, 0, 0), Placed(Coin(), 0.7f, 0.05f, 0.85f, -12),
                             Placed(Glint(), 1.2f, 1.3f, 0.36f)})),
        HeapPicture(Layered({CoinStack(7).At(0, 0.4f, 0), CoinStack(5).At(1.3f, 0, 0), CoinStack(3).At(-1.3f, 0, 0),
                             Placed(Coin(), 0, -0.1f, 0.9f, 10), Placed(Glint(), -1.5f, 2, 0.5f)})),
        HeapPicture(Chest(Coin(), Rgb(0xb5602a)))};
    return pictures[static_cast<int>(size)];
}

TexturePtr GemsPicture(Heap size) {
    // These must follow the order of Heap as well.
    static const std::array pictures{
        HeapPicture(Layered({Placed(LooseGem(), 0.75f, -0.25f, 0.7f, -22), Placed(LooseGem(), -0.3f, 0, 1, 12),
                             Placed(Glint(), 0.95f, 0.95f, 0.34f)})),
        HeapPicture(Layered({Placed(LooseGem(), -0.6f, 1.1f, 0.75f, 18), Placed(LooseGem(), 0.65f, 1.05f, 0.7f, -16),
                             Placed(LooseGem(), -1.15f, -0.1f, 0.78f, 26), Placed(LooseGem(), 1.15f, -0.1f, 0.78f, -26),
                             Placed(LooseGem(), 0, -0.1f, 1.05f), Placed(Glint(), 1.6f, 1.6f, 0.42f)})),
        HeapPicture(Chest(LooseGem(), Rgb(0x8a4fd0)))};
    return pictures[static_cast<int>(size)];
}

TexturePtr MedalPicture() {
    const Shape ribbon = Polygon({{-0.36f, 0}, {0.36f, 0}, {0.36f, -1.7f}, {0, -1.4f}, {-0.36f, -1.7f}});
    // The ribbon comes first, so that the rosette hides the upper ends of its two tails.
    static const TexturePtr picture = HeapPicture(Layered(
        {Placed(ribbon.Graded(Rgb(0xf9705f), Rgb(0x931f26)), 0.15f, 0, 1, 20).Paired(),
         Polygon(Star(16, 1.12f, 0.98f)).Graded(Rgb(0xdb3c3a), Rgb(0xf9705f)), Placed(Coin(), 0, 0.04f, 0.82f)}));
    return picture;
}

}  // namespace art
