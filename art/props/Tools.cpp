/*
 * Models the tools around the point where they are held, apart from the folded cloth, which rests
 * on its origin. Parts are placed by the constants in the header where other code has to find the
 * same spot, such as the lens, the nozzle and the tip of the fuse. Both cloths bend one flat
 * chequered square with a function of position. Each mesh is built on first use and then shared.
 */
#include "art/props/Tools.h"

#include "art/place/Palette.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

using namespace palette;

// Shared by the frame and the glass, so that they keep fitting.
constexpr Vec2 kLensSize{0.36f, 0.24f};
constexpr Color kXrayGreen = Rgb(0x5dffa0);

// A square of gingham, of side 1, shaped by `drape`.
Shape Gingham(const std::function<Vec3(Vec3)>& drape) {
    // Has to be odd: the whole-number half, 3, is then the middle square, and the centres run
    // evenly from -3/7 to 3/7.
    constexpr int kChecks = 7;
    Shape cloth;
    for (int row = 0; row < kChecks; ++row) {
        for (int column = 0; column < kChecks; ++column) {
            const Vec3 center = (Vec3(column, row, 0) - Vec3(kChecks / 2, kChecks / 2, 0)) / float(kChecks);
            // The blend is 0, 0.42 or 0.84, depending on whether neither, one or both of row and
            // column are odd, which gives the three tones of the weave.
            cloth +=
                Oblong(Vec2(1.f / kChecks)).At(center).Painted(Lerp(kIvory, kBlue, (row % 2 + column % 2) * 0.42f));
        }
    }
    // The cloth is laid flat before it is warped, so `drape` gets points with y at 0 and with x
    // and z from -0.5 to 0.5.
    return cloth.Turned(90, 0, 0).Warped(drape).TwoSided();
}

}  // namespace

MeshPtr XrayViewer() {
    static const MeshPtr mesh = [] {
        // A corner mark with its corner at the origin. Placed once, it is mirrored and then turned
        // by half a circle, which gives all four corners of the view.
        const Shape bracket =
            Box({0.03f, 0.003f, 0.002f}).At(-0.015f, 0, 0) + Box({0.003f, 0.03f, 0.002f}).At(0, -0.015f, 0);
        const Shape head{
            Hoop(RoundedRectangle(kLensSize, 0.05f, 4), 0.018f, 8).Painted(Glossy(kLemon, 0.5f)),
            bracket.At(0.14f, 0.08f, 0).Paired().Around(2, kForward).Painted(Glowing(kXrayGreen)),
            RoundedBox({0.03f, 0.11f, 0.05f}, 0.012f, 1).Painted(kCharcoal).At(0.185f, 0, 0).Paired(),
            RoundedBox({0.15f, 0.05f, 0.05f}, 0.015f, 1).Painted(kCharcoal).At(0, -0.13f, 0),
            Sphere(0.009f, 6).Painted(Glowing(kXrayGreen)).Row(3, {0.035f, 0, 0}).At(0, -0.13f, -0.024f),
            Capsule({0.12f, 0.12f, 0}, {0.14f, 0.19f, 0}, 0.004f, 5).Painted(kSteel),
            Sphere(0.012f, 8).Painted(Glowing(kCoral, 0.7f)).At(0.14f, 0.19f, 0),
        };
        return (head.At(kXrayLensCenter) + Capsule({0, -0.05f, 0}, {0, 0.06f, 0}, 0.022f).Painted(kCharcoal)).Finish();
    }();
    return mesh;
}

// Uses the same centre as the viewer's frame, so both meshes fit together when drawn at the same
// place.
MeshPtr XrayLens() {
    static const MeshPtr mesh = Polygon(RoundedRectangle(kLensSize, 0.05f, 4))
                                    .Painted({kXrayGreen.Shaded(0.45f).WithAlpha(0.2f), 0.8f, 0.8f})
                                    .TwoSided()
                                    .At(kXrayLensCenter)
                                    .Finish();
    return mesh;
}

MeshPtr PerfumeSpray() {
    static const MeshPtr mesh = [] {
        const Shape petal = Ellipsoid({0.008f, 0.012f, 0.003f}, 6).At(0, 0.014f, 0);
        const Shape flower = petal.Around(5, kForward).Painted(kIvory) + Sphere(0.007f, 6).Painted(kLemon);
        // The bottle stands on its base at -0.075 and is 0.17 high, so the two rings, 0.17 apart
        // around 0.01, sit on its ends. Multiplying kSprayNozzle by kUp keeps only its height, so
        // the spout starts on the bottle's axis.
        return Shape{
            Cylinder(0.04f, 0.17f, 14).Graded(Glossy(kPlum), Glossy(Rgb(0xff7fc0))).At(0, -0.075f, 0),
            Torus(0.039f, 0.005f, 14, 4).Painted(kBrass).Row(2, {0, 0.17f, 0}).At(0, 0.01f, 0),
            Dome(0.038f, 14).Scaled({1, 0.8f, 1}).Painted(kBrass).At(0, 0.095f, 0),
            Cylinder(0.015f, 0.04f, 8).Painted(kIvory).At(0, 0.12f, 0),
            Capsule(kSprayNozzle * kUp, kSprayNozzle - kForward * 0.01f, 0.006f, 6).Painted(kCoral),
            flower.At(0, 0.05f, -0.04f).Around(2),
        }
            .Finish();
    }();
    return mesh;
}

MeshPtr Needle() {
    static const MeshPtr mesh =
        Shape{
            Lathe({{0.012f, -0.05f}, {0.011f, 0.2f}, {0.007f, 0.28f}, {0, 0.34f}}, 8).Painted(kSteel),
            Sphere(0.042f).Painted(Glossy(kCrimson.Shaded(1.15f), 0.9f)).At(0, -0.075f, 0),
            Cone(0.022f, 0.013f, 0.02f, 8).Painted(kBrass).At(0, -0.04f, 0),
        }
            .Finish();
    return mesh;
}

MeshPtr FoldedCloth() {
    static const MeshPtr mesh = [] {
        const Shape top = Gingham([](Vec3 p) {
            // The squared term makes the cloth sag outwards: before the ripple of at most 0.006,
            // the middle lies at 0.05 and the corners, where the sum of squares is 0.5, at 0.025.
            const float rumple = 0.006f * std::sin(p.x * 9 + p.z * 5) - 0.05f * (p.x * p.x + p.z * p.z);
            return p * 0.24f + kUp * (0.05f + rumple);
        });
        return (top + RoundedBox({0.23f, 0.028f, 0.23f}, 0.014f, 1).Painted(kSkyBlue).At(0, 0.014f, 0)).Finish();
    }();
    return mesh;
}

MeshPtr HeldCloth() {
    static const MeshPtr mesh = Gingham([](Vec3 p) {
                                    const float reach = glm::length(p), folds = std::sin(5 * std::atan2(p.z, p.x));
                                    // The sine makes five folds around the middle, with the scale
                                    // swinging between 0.11 and 0.21. Height grows with distance,
                                    // so the cloth rises from the hand to about 0.19 at its
                                    // corners.
                                    return p * (0.16f + 0.05f * folds) + kUp * (p.y + 0.27f * reach);
                                }).Finish();
    return mesh;
}

MeshPtr Bomb() {
    static const MeshPtr mesh =
        Shape{
            Sphere(kBombRadius, 16).Painted(Glossy(kCharcoal, 1)),
            Cylinder(0.035f, 0.035f, 10).Painted(kBrass).At(0, 0.1f, 0),
            Tube(Curve({{0, 0.13f, 0}, {0.012f, 0.18f, 0}, kBombFuseTip}), 0.008f, 5).Painted(kCream),
            Extrusion(Star(7, 0.035f, 0.015f), 0.012f).Painted(Glowing(kLemon)).At(kBombFuseTip),
        }
            .Finish();
    return mesh;
}

}  // namespace art
