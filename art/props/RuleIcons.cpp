/*
 * Composes the white pictograms from flat shapes and passes them to Stencil, which fits each to
 * its picture and turns colour and depth into plain white and clear. Unmarked parts merge into one
 * silhouette, SetOff lifts a part in front with a gap around it, and Hole lies nearest and cuts
 * through both. Each icon is drawn once and kept.
 */
#include "art/props/RuleIcons.h"

#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

Shape Disc(float radius, float x, float y) { return Polygon(Circle(radius, 20)).At(x, y, 0); }

// The stencil leaves a gap around it.
Shape SetOff(const Shape& part) { return part.Painted(kRed).At(0, 0, -1); }
// Clear paint still counts as the nearest surface, so it blanks what lies behind. Stencil adds its
// gap around this too, which makes a hole wider than its outline.
Shape Hole(const Shape& part) { return part.Painted(kWhite.WithAlpha(0)).At(0, 0, -2); }

}  // namespace

// The nostril is flattened at the origin and moved afterwards, as scaling it in place would shift
// it too.
TexturePtr RunnyNoseIcon() {
    static const TexturePtr icon = Stencil({
        Polygon({{-0.14f, 1}, {0.14f, 1}, {0.36f, 0.1f}, {-0.36f, 0.1f}}),
        Disc(0.34f, 0, 0.08f),
        Disc(0.25f, 0.44f, 0.1f).Paired(),
        Hole(Disc(0.08f, 0, 0).Scaled({1.3f, 0.7f, 1}).At(0.34f, -0.08f, 0).Paired()),
        Polygon(Teardrop(0.21f, 0.5f)).At(0.34f, -0.8f, 0),
        Polygon(Teardrop(0.13f, 0.3f)).At(-0.34f, -0.6f, 0),
    });
    return icon;
}

// The outline starts and ends at x = 0, so the half and its mirror image meet without a seam.
TexturePtr UnderwearIcon() {
    static const TexturePtr icon = Stencil({
        Polygon({{0, 0.5f}, {0.92f, 0.5f}, {1, 0}, {0.62f, -0.12f}, {0.36f, -0.36f}, {0.24f, -0.7f}, {0, -0.72f}})
            .Paired(),
        SetOff(Polygon(RoundedRectangle({1.86f, 0.24f}, 0.05f)).At(0, 0.55f, 0)),
        Hole(Tube({{0.16f, 0.4f, 0}, {0.2f, 0, 0}, {0.36f, -0.3f, 0}}, 0.012f).Paired()),
    });
    return icon;
}

// The head overlaps the body, and the gap is cut from the body there. The curved line starts and
// ends at about the body's edge, so it crosses the full width.
TexturePtr FatIcon() {
    static const TexturePtr icon = Stencil({
        Disc(0.66f, 0, -0.08f),
        Shape{Capsule({0.45f, 0.32f, 0}, {0.88f, -0.05f, 0}, 0.12f),
              Capsule({0.27f, -0.5f, 0}, {0.3f, -0.92f, 0}, 0.16f)}
            .Paired(),
        SetOff(Disc(0.26f, 0, 0.76f)),
        Hole(Disc(0.03f, 0, -0.2f) + Tube(Curve({{-0.62f, -0.32f, 0}, {0, -0.52f, 0}, {0.62f, -0.32f, 0}}), 0.018f)),
    });
    return icon;
}

// For each disc, the radius and the distance below 0 add up to 0.9, as in 0.28 + 0.62. That is
// also the bar's lower edge, so the heap gets a flat base.
TexturePtr SmellIcon() {
    static const TexturePtr icon = Stencil({
        Tube(Wave(0.12f, 1.05f), 0.075f).Row(3, {0.52f, 0, 0}).At(0, 0.5f, 0),
        Disc(0.38f, 0, -0.52f),
        Disc(0.28f, 0.42f, -0.62f).Paired(),
        Disc(0.2f, 0.75f, -0.7f).Paired(),
        Oblong({1.5f, 0.2f}).At(0, -0.8f, 0),
    });
    return icon;
}

TexturePtr NotHumanIcon() {
    static const TexturePtr icon = Stencil({
        Polygon(Teardrop(0.74f, 1.1f)).Turned(0, 0, 180),
        (Tube({{0.3f, 0.6f, 0}, {0.55f, 0.95f, 0}}, 0.045f) + Disc(0.12f, 0.57f, 0.98f)).Paired(),
        Hole(Disc(0.22f, 0, 0).Scaled({1, 0.5f, 1}).Turned(0, 0, 35).At(0.33f, -0.05f, 0).Paired() +
             Oblong({0.16f, 0.02f}).At(0, -0.6f, 0)),
    });
    return icon;
}

// The highlight's three points all lie about 0.47 from the centre of the body, so it follows the
// body's curve.
TexturePtr BombIcon() {
    static const TexturePtr icon = Stencil({
        Disc(0.7f, -0.15f, -0.25f),
        Oblong({0.4f, 0.3f}).Turned(0, 0, -35).At(0.27f, 0.36f, 0),
        Tube(Curve({{0.3f, 0.4f, 0}, {0.48f, 0.68f, 0}, {0.7f, 0.72f, 0}}), 0.045f),
        Polygon(Star(7, 0.27f, 0.11f)).At(0.78f, 0.76f, 0),
        Hole(Tube(Curve({{-0.62f, -0.25f, 0}, {-0.5f, 0.07f, 0}, {-0.2f, 0.22f, 0}}), 0.035f)),
    });
    return icon;
}

// The stripes are 0.8 wide and the body about 0.76, so they cut right through it.
TexturePtr BeeIcon() {
    static const TexturePtr icon = Stencil({
        Polygon(Teardrop(0.38f, 0.95f)).Turned(0, 0, 180).At(0, -0.05f, 0),
        Hole(Oblong({0.8f, 0.08f}).Row(2, {0, 0.28f, 0}).At(0, -0.3f, 0)),
        SetOff(Disc(0.27f, 0, 0.5f) + Tube({{0.1f, 0.7f, 0}, {0.3f, 0.98f, 0}}, 0.035f).Paired()),
        SetOff(Disc(0.4f, 0, 0).Scaled({1, 0.58f, 1}).Turned(0, 0, 18).At(0.66f, 0.2f, 0).Paired()),
    });
    return icon;
}

}  // namespace art
