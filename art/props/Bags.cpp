/*
 * Models the bags as Shapes that callers can still move, scale or merge, since nothing here calls
 * Finish. The colour given sets the main surface, while trim comes from the palette. Bodies are
 * mostly drawn about their own middle and lifted last to stand on the ground. Details sit a few
 * millimetres proud of the surface, or they would sink into it.
 */
#include "art/props/Bags.h"

#include "art/place/Palette.h"

namespace art {

using namespace palette;

// Its feet are at y = 0, so callers raise it to the top of their bag, after any scaling.
Shape BagHandle() {
    return Tube(
        {{-0.08f, 0, 0}, {-0.075f, 0.05f, 0}, {-0.05f, 0.07f, 0}, {0.05f, 0.07f, 0}, {0.075f, 0.05f, 0}, {0.08f, 0, 0}},
        0.015f, 5);
}

Shape Suitcase(Color leather) {
    // The strap is 0.012 larger than the case in height and depth, so it wraps 0.006 outside it,
    // and the buckle goes further out still.
    const Shape strap{RoundedBox({0.05f, 0.432f, 0.212f}, 0.03f, 1).Painted(kWalnut),
                      Box({0.07f, 0.05f, 0.222f}).Painted(kBrass).At(0, 0.1f, 0)};
    const Shape stickers{Polygon(Circle(0.055f, 10)).Painted(kMint).At(-0.05f, 0.06f, 0),
                         Oblong({0.13f, 0.08f}).Turned(0, 0, 15).Painted(kIvory).At(0.04f, -0.08f, 0),
                         Polygon(Star(5, 0.05f, 0.024f)).Painted(kLemon).At(0.075f, 0.08f, 0)};
    return Shape{RoundedBox({0.62f, 0.42f, 0.2f}, 0.04f).Painted(Glossy(leather, 0.25f)).Creased(0.8f),
                 strap.At(0.19f, 0, 0).Paired(), stickers.At(0, 0, -0.102f),
                 BagHandle().Painted(kWalnut).At(0, 0.21f, 0)}
        .At(0, 0.215f, 0);
}

Shape RollingCase(Color shell) {
    // The wheels' radius equals their height, so they touch the ground while the shell hangs 0.05
    // above it.
    return {
        RoundedBox({0.42f, 0.46f, 0.22f}, 0.06f).Painted(Glossy(shell)).Creased(0.8f).At(0, 0.28f, 0),
        RoundedBox({0.43f, 0.47f, 0.02f}, 0.01f, 1).Painted(kCharcoal).At(0, 0.28f, 0).Scaled({0.96f, 1, 1}),
        RoundedBox({0.035f, 0.32f, 0.245f}, 0.015f, 1)
            .Painted(Glossy(shell.Shaded(0.9f)))
            .Row(4, {0.075f, 0, 0})
            .At(0, 0.28f, 0),
        Extrusion(Circle(0.035f, 8), 0.18f).Painted(kCharcoal).At(0.14f, 0.035f, 0).Paired(),
        BagHandle().Scaled({1.2f, 1.6f, 1}).Painted(kCharcoal).At(0, 0.5f, 0.05f),
    };
}

Shape Holdall(Color canvas) {
    // The roll is turned about y and has to be laid along x before it is flattened in z; earlier,
    // the same scaling would act before the bag lies down. The loop is already drawn upright, so
    // it stays out of that turn.
    const Shape roll{
        Lathe({{0, -0.31f}, {0.13f, -0.295f}, {0.17f, -0.25f}, {0.18f, 0}, {0.17f, 0.25f}, {0.13f, 0.295f}, {0, 0.31f}})
            .Painted(canvas),
        Cylinder(0.182f, 0.04f).Painted(kCream).At(0, -0.02f, 0).Row(2, {0, 0.26f, 0})};
    const Shape loop =
        Tube(Curve({{-0.13f, 0.3f, -0.09f}, {-0.08f, 0.45f, -0.02f}, {0.08f, 0.45f, -0.02f}, {0.13f, 0.3f, -0.09f}}, 3),
             0.014f, 5);
    return {roll.Turned(0, 0, 90).Scaled({1, 1, 0.8f}).Creased(0.75f).At(0, 0.18f, 0), loop.Painted(kCream).Around(2),
            RoundedBox({0.17f, 0.13f, 0.05f}, 0.02f, 1).Painted(canvas.Shaded(0.75f)).At(0, 0.17f, -0.135f),
            Box({0.13f, 0.012f, 0.01f}).Painted(kBrass).At(0, 0.205f, -0.16f)};
}

Contour ShirtOutline() {
    // Runs counterclockwise from the left of the hem. The point at (0, 0.55) dips between the
    // shoulders to form the neck.
    return {{-0.5f, -0.7f}, {0.5f, -0.7f},  {0.5f, 0.2f}, {0.8f, 0},  {1, 0.35f},   {0.4f, 0.75f},
            {0, 0.55f},     {-0.4f, 0.75f}, {-1, 0.35f},  {-0.8f, 0}, {-0.5f, 0.2f}};
}

}  // namespace art
