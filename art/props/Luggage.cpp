/*
 * Models the scanner, the bags that stand on it and the glowing view of a bag's inside. The belt,
 * tunnel and screen are built around their own origins and joined in Scanner, while the positions
 * and sizes that other code needs are constants in the header, which the shapes here have to
 * match. Meshes are built on first use and then shared.
 */
#include "art/props/Luggage.h"

#include "art/place/Palette.h"
#include "art/props/Bags.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kRay = Rgb(0x6fe6ff);

Shape Belt() {
    const Shape leg =
        Cylinder(0.035f, 0.74f, 8).Painted(kSteel).Creased() + Cylinder(0.06f, 0.03f, 8).Painted(kCharcoal);
    // The belt's top lies at 0.83 + 0.07 = 0.9, the height of kScannerBagSpot and of the top of
    // kScannerTable, so these must change together. The slats cover the open end only, and the
    // dots on the rail lie 0.002 in front of it.
    return {
        leg.Row(2, {0, 0, 0.44f}).At(0.7f, 0, 0),
        RoundedBox({0.76f, 0.76f, 0.62f}, 0.04f, 1).Painted(kTeal).Creased(0.55f).At(-0.46f, 0.38f, 0),
        Extrusion(RoundedRectangle({1.68f, 0.14f}, 0.065f), 0.5f).Painted(kCharcoal).At(0, 0.83f, 0),
        Box({0.012f, 0.006f, 0.48f}).Painted(kSlate).Row(8, {0.11f, 0, 0}).At(0.36f, 0.9f, 0),
        Extrusion(RoundedRectangle({1.72f, 0.15f}, 0.07f), 0.04f, 0.01f)
            .Painted(kSteel)
            .Row(2, {0, 0, 0.55f})
            .At(0, 0.81f, 0),
        Polygon(Circle(0.022f, 8)).Painted(kSlate).Row(4, {0.24f, 0, 0}).At(0.41f, 0.81f, -0.297f),
    };
}

Shape RadiationSign() {
    Contour blade = Arc({}, 0.088f, 60, 120, 3);
    // The arc runs from 60 to 120 degrees, so the inner edge is added left corner first to keep
    // the outline from crossing itself. Its corners lie on about the same two rays, which makes
    // each blade and each gap 60 degrees wide.
    blade.insert(blade.end(), {{-0.014f, 0.026f}, {0.014f, 0.026f}});
    return {Extrusion(Circle(0.108f), 0.01f).Painted(Glowing(kLemon, 0.3f)),
            (Polygon(blade).Around(3, kForward) + Polygon(Circle(0.017f, 8))).Painted(kCharcoal).At(0, 0, -0.007f)};
}

Shape Tunnel() {
    const auto lamp = [](Color color, float y) {
        return Sphere(0.022f, 8).Painted(Glowing(color, 0.8f)).At(0.24f, y, -0.35f);
    };
    // Strips 0.092 wide at steps of 0.102 leave slits of 0.01, through which the glowing plate
    // behind them shows.
    const Shape mouth{Extrusion(RoundedRectangle({0.58f, 0.46f}, 0.08f), 0.03f).Painted(Glowing(kRay)),
                      Box({0.092f, 0.39f, 0.05f}).Painted(kCharcoal).Row(5, {0.102f, 0, 0})};
    return {
        RoundedBox({0.76f, 0.66f, 0.7f}, 0.09f, 3).Painted({kIvory, 0.4f, 0.15f}).Creased(0.85f),
        RoundedBox({0.775f, 0.12f, 0.715f}, 0.05f).Painted(Glossy(kTeal, 0.4f)).At(0, -0.27f, 0),
        mouth.Turned(0, 90, 0).At(0.372f, 0.02f, 0).Paired(),
        RadiationSign().Scaled(1.2f).At(-0.08f, 0.03f, -0.35f),
        lamp(kLime, 0.11f),
        lamp(kLemon, 0.03f),
        lamp(kCoral, -0.05f),
    };
}

Shape Screen() {
    // The case ends at z = 0.042 - 0.035 = 0.007, behind the glass at 0.004, and the glass lies
    // behind the origin, where kScannerScreenCenter goes.
    return {RoundedBox({kScannerScreenSize + 0.1f, 0.07f}, 0.03f).Painted(Glossy(kTeal, 0.5f)).At(0, 0, 0.042f),
            Polygon(RoundedRectangle(kScannerScreenSize + 0.03f, 0.025f))
                .Graded(Glowing(Rgb(0x0d3a4a)), Glowing(Rgb(0x081c2c)))
                .At(0, 0, 0.004f),
            Cylinder(0.04f, 0.3f, 8).Painted(kSteel).At(0, -0.34f, 0.11f)};
}

// Faint, so that only a dangerous item draws the eye.
Shape HarmlessContents() {
    const Shape shirt = Polygon(ShirtOutline()).Scaled(0.1f);
    const Shape sock =
        Polygon({{0, 0.07f}, {0, -0.01f}, {-0.05f, -0.04f}, {-0.035f, -0.07f}, {0.04f, -0.035f}, {0.04f, 0.07f}});
    const Shape comb = Oblong({0.16f, 0.02f}) + Oblong({0.01f, 0.04f}).Row(8, {0.021f, 0, 0}).At(0, -0.03f, 0);
    return Shape{shirt.Scaled(1.2f).Turned(0, 0, 12).At(-0.2f, 0.1f, 0),
                 sock.Row(2, {0.07f, 0.01f, 0}).At(0.23f, 0.11f, 0), comb.Turned(0, 0, -14).At(-0.2f, -0.13f, 0),
                 shirt.Turned(0, 0, -18).At(0.2f, -0.12f, 0)}
        .Painted(Glowing(Rgb(0x3f97e0)));
}

}  // namespace

MeshPtr Scanner() {
    static const MeshPtr mesh =
        Shape{Belt(), Tunnel().At(-0.46f, 1.08f, 0), Screen().At(kScannerScreenCenter)}.Finish();
    return mesh;
}

// The index must be from 0 to kBagCount - 1, as it goes straight into the array.
MeshPtr Bag(int index) {
    static const MeshPtr meshes[kBagCount] = {Suitcase(kTerracotta).Finish(), RollingCase(kLemon).Finish(),
                                              Holdall(kPlum).Finish()};
    return meshes[index];
}

MeshPtr ScannedBag() {
    static const MeshPtr mesh = [] {
        const Contour side = RoundedRectangle({0.74f, 0.52f}, 0.07f);
        // Leaves out the wall towards the officer, which opens the case. The side walls, with a
        // normal.z near 0, are kept.
        const Shape shell = Extrusion(side, 0.18f).Where([](Vec3, Vec3 normal) { return normal.z > -0.5f; });
        // The shell is used twice, the second time inside out, to give the inner walls a paint of
        // their own. The contents lie at 0.08, just before the back wall at 0.09, and behind an
        // item placed at kScannedItemSpot.
        return Shape{
            shell.Painted(Glowing(kBlue, 0.5f)),
            shell.InsideOut().Graded(Glowing(Rgb(0x2b7fd6)), Glowing(Rgb(0x123a86)), kForward),
            HarmlessContents().At(0, 0, 0.08f),
            (Hoop(side, 0.013f).At(0, 0, -0.09f) + BagHandle().At(0, 0.26f, 0)).Painted(Glowing(kRay)),
        }
            .At(0, 0.27f, 0)
            .Finish();
    }();
    return mesh;
}

}  // namespace art
