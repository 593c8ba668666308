#include "art/props/Currency.h"

#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

constexpr int kPixels = 144;

Shape Disc(float radius) { return Polygon(Circle(radius, 48)); }

Shape Facet(Outline corners, std::uint32_t color) { return Polygon(std::move(corners)).Painted(Rgb(color)); }

}  // namespace

TexturePtr CoinPicture() {
    const Shape star = Polygon(Star(5, 0.55f, 0.27f));
    static const TexturePtr picture = Picture(
        {
            Disc(1).Painted(Rgb(0xb46f0c)).At(0, -0.12f, 0),
            Disc(1).Graded(Rgb(0xfbb322), Rgb(0xffe98c)).At(0, 0, -1),
            Disc(0.77f).Graded(Rgb(0xf7ae24), Rgb(0xdc8a10)).At(0, 0, -2),
            star.Painted(Rgb(0xb46f0c)).At(0, -0.08f, -3),
            star.Graded(Rgb(0xffd955), Rgb(0xfff6c8)).At(0, -0.01f, -4),
        },
        kPixels);
    return picture;
}

TexturePtr GemPicture() {
    constexpr Vec2 kTopLeft{-0.56f, 0.78f}, kTop{0, 0.78f}, kTopRight{0.56f, 0.78f}, kTip{0, -0.95f};
    constexpr Vec2 kLeft{-1, 0.24f}, kInnerLeft{-0.4f, 0.24f}, kInnerRight{0.4f, 0.24f}, kRightEnd{1, 0.24f};
    static const TexturePtr picture = Picture(
        {
            Facet({kLeft, kInnerLeft, kTopLeft}, 0x8fe9ff),
            Facet({kInnerLeft, kTop, kTopLeft}, 0xe4fbff),
            Facet({kInnerLeft, kInnerRight, kTop}, 0xa8f0ff),
            Facet({kInnerRight, kTopRight, kTop}, 0x74dcfb),
            Facet({kInnerRight, kRightEnd, kTopRight}, 0x3fbff0),
            Facet({kLeft, kTip, kInnerLeft}, 0x3db8ee),
            Facet({kInnerLeft, kTip, kInnerRight}, 0x66d8fd),
            Facet({kInnerRight, kTip, kRightEnd}, 0x1d8fd6),
        },
        kPixels);
    return picture;
}

}  // namespace art
