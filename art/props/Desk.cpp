/*
 * Builds the desk, the decision buttons, the hint arrow and the rules board out of simple painted
 * solids. The helpers return parts, and the functions that hand out meshes join them, finish them
 * and keep the result in a static, so building happens on the first call only. Parts that meet are
 * sunk into one another, and surfaces that would share a plane are set a few thousandths apart.
 */
#include "art/props/Desk.h"

#include "art/place/Palette.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

using namespace palette;

// The outline is made upright, with its thickness along z. The quarter turn lays it flat, so
// thickness becomes height.
Shape Slab(Vec2 size, float corner, float thickness, float bevel) {
    return Extrusion(RoundedRectangle(size, corner, 4), thickness, bevel).Turned(90, 0, 0);
}

// The desk fills the foot of the view, where even a face that is covered is dear.
Shape WithoutTop(const Shape& part) {
    // A flat top has a normal.y of 1 and goes, while a bevel at 45 degrees has about 0.71 and
    // stays. The part must already be turned the way it will stand.
    return part.Where([](Vec3, Vec3 normal) { return normal.y < 0.99f; });
}

Shape DeskTop() {
    const Vec2 size(kDeskSize.x, kDeskSize.z);
    const auto inlay = RoundedRectangle(size - 0.14f, 0.065f);
    // Modelled with the working surface at y = 0, then raised to the desk's height. The wooden
    // slab ends at -0.033 + 0.03 = -0.003, just under the inlay, so the two don't flicker. The
    // brass slab below it loses its top, which the wood covers.
    return Shape{
        Slab(size, 0.12f, 0.06f, 0.014f).Painted(Glossy(kHoney, 0.35f)).At(0, -0.033f, 0),
        Hoop(inlay, 0.005f, 4).Turned(90, 0, 0).Painted(kBrass),
        Polygon(inlay).Turned(90, 0, 0).Graded(kDeepTeal, Lerp(kDeepTeal, kTeal, 0.55f), kForward),
        WithoutTop(Slab(size - 0.04f, 0.1f, 0.025f, 0)).Painted(kBrass).At(0, -0.075f, 0),
    }
        .At(0, kDeskSize.y, 0);
}

Shape DeskDrawers() {
    const Shape drawer{RoundedBox({0.62f, 0.2f, 0.04f}, 0.012f, 1).Painted(kHoney.Shaded(0.88f)),
                       Capsule({-0.07f, 0, -0.035f}, {0.07f, 0, -0.035f}, 0.012f, 6).Painted(kBrass)};
    // The side columns stand at 1.02, which is 1.5 steps of 0.68, so they line up under the outer
    // drawers of the top row. A change to that step must be carried over to them.
    return drawer.Row(4, {0.68f, 0, 0}).At(0, 0.78f, -0.3f) +
           drawer.Row(2, {0, 0.25f, 0}).At(1.02f, 0.4f, -0.3f).Paired();
}

Shape DeskFront() {
    const Shape flutes = Cylinder(0.035f, 0.74f, 6).Painted(kTeal).Creased().Row(14, {0.075f, 0, 0});
    // The three plates share a centre, and each smaller one is thicker than the last, so it stands
    // out in front of it.
    const Shape crest{Extrusion(Circle(0.24f), 0.04f, 0.012f).Painted(kBrass),
                      Extrusion(Circle(0.2f), 0.05f).Painted(kDeepTeal),
                      Extrusion(Star(5, 0.16f, 0.07f), 0.08f, 0.012f).Painted(kBrass)};
    // Drops the faces that look back into the desk. The limit is a little below 0, so that faces
    // at right angles to the front are kept.
    return Shape{flutes.At(0.85f, 0.14f, 0.29f).Paired(), crest.At(0, 0.53f, 0.3f)}.Where(
        [](Vec3, Vec3 normal) { return normal.z > -0.1f; });
}

// They keep to the ends of the desk, clear of the tools.
Shape DeskOrnaments() {
    const Shape bell{Cylinder(0.06f, 0.018f, 10).Painted(kWalnut), Dome(0.052f, 12).Painted(kBrass).At(0, 0.02f, 0),
                     Cone(0.004f, 0.011f, 0.025f, 5).Painted(kBrass).At(0, 0.07f, 0)};
    const Shape leaf = Ellipsoid({0.022f, 0.06f, 0.008f}, 5).Graded(kDeepLeaf, kLime).At(0, 0.05f, 0);
    const Shape plant{Lathe({{0.04f, 0}, {0.055f, 0.07f}, {0, 0.065f}}, 10).Painted(kIvory).Creased(),
                      (leaf.Turned(50, 0, 0).Around(5) + leaf.Turned(18, 30, 0).Around(3)).At(0, 0.06f, 0)};
    return (bell.At(-1.36f, 0, 0.22f) + plant.At(1.36f, 0, 0.22f)).At(0, kDeskSize.y, 0);
}

// The sign lies flat, with its top towards +z. One diagonal and its mirror image make the cross;
// the two strokes of the tick share a point, so their round ends join there.
Shape VerdictSign(Verdict verdict) {
    const auto stroke = [](Vec3 from, Vec3 to) { return Capsule(from, to, 0.014f, 6); };
    if (verdict == Verdict::Refuse) return stroke({-0.04f, 0, -0.04f}, {0.04f, 0, 0.04f}).Paired();
    return stroke({-0.05f, 0, 0}, {-0.015f, 0, -0.038f}) + stroke({-0.015f, 0, -0.038f}, {0.05f, 0, 0.04f});
}

// The lit state changes the paint of the cap and of the sign, and also the height: an unlit cap
// sits 0.015 lower in its ring.
MeshPtr MakeButton(Verdict verdict, bool lit) {
    const Color color = verdict == Verdict::Admit ? Rgb(0x2fd058) : Rgb(0xf5303a);
    const Paint cap = lit ? Paint(color, 0.6f, 0.55f) : Glossy(Lerp(color, kCharcoal, 0.55f), 0.3f);
    const Shape head{
        Lathe({{0.112f, -0.07f}, {0.125f, -0.012f}, {0.125f, 0}}, 20).Painted(Glossy(kIvory, 0.3f)).Creased(),
        Torus(0.114f, 0.014f, 20, 5).Painted(kBrass),
        Shape{Lathe({{0.104f, -0.02f}, {0.102f, 0.02f}, {0.094f, 0.035f}, {0.075f, 0.043f}, {0, 0.045f}}, 20)
                  .Painted(cap)
                  .Creased(0.6f),
              VerdictSign(verdict)
                  .Scaled({1, 0.5f, 1})
                  .Painted(lit ? Glowing(kWhite) : kStone.Shaded(0.75f))
                  .At(0, 0.045f, 0)}
            .At(0, lit ? 0 : -0.015f, 0),
    };
    // The head is tilted about its own centre first and lifted afterwards; the other way round,
    // the tilt would also swing it away from the base.
    return Shape{Cone(0.128f, 0.1f, 0.05f, 20).Painted(kCharcoal).At(0, 0, 0.01f),
                 head.Turned(-28, 0, 0).At(0, 0.085f, 0)}
        .Finish();
}

}  // namespace

MeshPtr Desk() {
    // The body reaches up to 0.51 + 0.42 = 0.93, past the underside of the desk top at about 0.91,
    // so its own top is hidden and can be left out.
    static const MeshPtr mesh =
        Shape{
            DeskTop(),
            WithoutTop(RoundedBox({2.86f, 0.84f, 0.6f}, 0.04f, 1)).Painted(kDeepTeal).Creased().At(0, 0.51f, 0),
            WithoutTop(RoundedBox({2.9f, 0.13f, 0.64f}, 0.03f, 1)).Painted(kBrass).At(0, 0.065f, 0),
            DeskDrawers(),
            DeskFront(),
            DeskOrnaments(),
        }
            .Finish();
    return mesh;
}

MeshPtr DecisionButton(Verdict verdict, bool lit) {
    // Indexed by refusal, then by lit, each as 0 or 1, so the order of rows and columns matters.
    // All four are built together on the first call.
    static const MeshPtr meshes[2][2] = {{MakeButton(Verdict::Admit, false), MakeButton(Verdict::Admit, true)},
                                         {MakeButton(Verdict::Refuse, false), MakeButton(Verdict::Refuse, true)}};
    return meshes[verdict == Verdict::Refuse][lit];
}

MeshPtr HintArrow() {
    static const MeshPtr mesh = [] {
        const Shape tip = Polygon({{0, 0}, {0.068f, 0.085f}, {-0.068f, 0.085f}});
        // The bright face lies 0.001 nearer to the officer than the dark tip, which shows around
        // it as a border. In one plane the two would flicker.
        const Shape face = tip.Scaled(0.72f).Graded(Glowing(kLemon), Glowing(kIvory)).At(0, 0.015f, -0.001f);
        return (tip.Painted(Glowing(kDeepTeal)) + face).Finish();
    }();
    return mesh;
}

MeshPtr RulesBoard() {
    static const MeshPtr mesh = [] {
        const auto plate = [](Vec2 size, float depth) {
            return Extrusion(RoundedRectangle(size, 0.05f), depth, 0.01f);
        };
        const Shape leg = Lathe({{0.13f, 0}, {0.12f, 0.025f}, {0.03f, 0.06f}, {0.02f, 0.12f}, {0.02f, 1.05f}}, 10);
        // Each inner plate is smaller but deeper than its brass backing, so it stands out on both
        // sides with a brass rim. The dark face ends at z = -0.026 and the plaque at -0.05, just
        // behind kRulesFaceCenter and kRulesTitleCenter; deeper plates would swallow whatever is
        // placed there.
        return Shape{
            leg.Painted(kBrass).At(0.36f, 0, 0).Paired(),
            plate(kRulesFaceSize + 0.11f, 0.044f).Painted(kBrass).At(0, kRulesFaceCenter.y, 0),
            plate(kRulesFaceSize + 0.06f, 0.052f).Painted(Glowing(Rgb(0x0b3640), 0.6f)).At(0, kRulesFaceCenter.y, 0),
            plate(kRulesTitleSize + Vec2(0.11f, 0.08f), 0.085f).Painted(kBrass).At(0, kRulesTitleCenter.y, 0),
            plate(kRulesTitleSize + Vec2(0.07f, 0.04f), 0.1f)
                .Painted(Glowing(kCream, 0.4f))
                .At(0, kRulesTitleCenter.y, 0),
        }
            .Finish();
    }();
    return mesh;
}

}  // namespace art
