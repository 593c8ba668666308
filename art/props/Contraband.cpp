/*
 * Models the forbidden items and caches them in two tables, one for luggage and one for things
 * carried. Each item function returns a Shape drawn to face -z, with details layered towards the
 * viewer and any slant applied last. Item then turns that Shape into both a finished mesh and a
 * stencil, so the two come from the same drawing. The tables are filled on their first use and
 * live until the program ends.
 */
#include "art/props/Contraband.h"

#include <algorithm>

#include "art/place/Palette.h"
#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"

// The items are drawn about two units across, and scaled to size at the end.
namespace art {
namespace {

using namespace palette;

// The pupil reaches 0.65 of the radius forward and the white only 0.5, so the pupil shows.
Shape Eye(float radius) {
    return {Ellipsoid({radius, radius * 1.15f, radius * 0.5f}, 8).Painted(Glowing(kWhite, 0.4f)),
            Ellipsoid({radius * 0.55f, radius * 0.8f, radius * 0.3f}, 8)
                .Painted(Glossy(kCharcoal))
                .At(0, 0, -radius * 0.35f)};
}

Shape Cat() {
    // The ear stands on its base, so tilting it before the move swings it about the point where it
    // meets the head.
    const Shape ear = Cone(0.22f, 0, 0.42f, 6).Scaled({1, 1, 0.6f});
    const Shape whisker = Tube({{0.25f, 0, 0}, {0.8f, 0, 0}}, 0.016f, 3).Painted(kIvory);
    // The face is laid out around the head's own middle, because Paired mirrors across x = 0. The
    // head moves to the body as a whole afterwards.
    const Shape head{
        Ellipsoid({0.58f, 0.47f, 0.42f}).Painted(kOrange),
        (ear.Painted(kOrange) + ear.Scaled(0.6f).Painted(kPink).At(0, 0.05f, -0.07f))
            .Turned(0, 0, -22)
            .At(0.3f, 0.28f, 0)
            .Paired(),
        Eye(0.13f).At(0.23f, 0.06f, -0.36f).Paired(),
        Ellipsoid({0.13f, 0.1f, 0.1f}, 8).Painted(kIvory).At(0.09f, -0.18f, -0.35f).Paired(),
        Sphere(0.055f, 6).Painted(kWine).At(0, -0.1f, -0.44f),
        (whisker.Turned(0, 0, 6) + whisker.Turned(0, 0, -10)).At(0, -0.15f, -0.33f).Paired(),
    };
    return {
        head.At(0, 0.42f, -0.1f),
        Capsule({0, -0.55f, 0}, {0, -0.05f, 0}, 0.48f, 0.3f, 12).Scaled({1, 1, 0.8f}).Painted(kOrange),
        Ellipsoid({0.2f, 0.3f, 0.1f}, 8).Painted(kIvory).At(0, -0.4f, -0.3f),
        Ellipsoid({0.17f, 0.12f, 0.2f}, 8).Painted(kIvory).At(0.2f, -0.93f, -0.25f).Paired(),
        Tube(Curve({{0.3f, -0.85f, 0.1f}, {0.75f, -0.75f, 0.1f}, {0.78f, -0.35f, 0.1f}, {0.95f, -0.1f, 0.1f}}, 3), 0.1f)
            .Painted(kOrange),
    };
}

Shape Dynamite() {
    // Centred on its middle, so that the bundle's bands, 0.75 apart, sit evenly about the origin.
    const Shape stick = Cylinder(0.2f, 1.5f, 10).At(0, -0.75f, 0);
    // Two sticks lie behind and a brighter one in front between them. The star covers the end of
    // the fuse as its spark. Slanting comes last, so the parts can be placed upright.
    return Shape{
        stick.Painted(kCrimson).At(0.37f, 0, 0.1f).Paired(),
        stick.Painted(Rgb(0xff5a45)).At(0, 0.04f, -0.1f),
        RoundedBox({1.2f, 0.16f, 0.68f}, 0.08f, 1).Painted(kCharcoal).Row(2, {0, 0.75f, 0}),
        Tube(Curve({{0, 0.75f, -0.1f}, {0.02f, 1, -0.1f}, {-0.2f, 1.15f, -0.1f}, {-0.42f, 1.08f, -0.1f}}, 3), 0.04f, 5)
            .Painted(kCream),
        Extrusion(Star(7, 0.26f, 0.12f), 0.1f).Painted(Glowing(kLemon)).At(-0.58f, 1.06f, -0.1f),
    }
        .Turned(0, 0, -28);
}

Shape Poison() {
    // Eyes and teeth lie slightly in front of the bone, at -0.085 against -0.08 and at -0.06
    // against -0.05, or they would vanish inside it.
    const Shape skull{
        (Ellipsoid({0.34f, 0.3f, 0.08f}, 10) + RoundedBox({0.32f, 0.3f, 0.1f}, 0.05f, 1).At(0, -0.27f, 0))
            .Painted(Glowing(kIvory, 0.4f)),
        Polygon(Circle(0.075f, 8)).Painted(kCharcoal).At(0.135f, -0.02f, -0.085f).Paired(),
        Oblong({0.025f, 0.12f}).Painted(kCharcoal).Row(2, {0.11f, 0, 0}).At(0, -0.36f, -0.06f),
    };
    const Shape flask =
        Lathe({{0, -1}, {0.45f, -1}, {0.7f, -0.7f}, {0.76f, -0.3f}, {0.6f, 0.1f}, {0.24f, 0.38f}, {0.22f, 0.7f}}, 14);
    // The flask is 0.76 wide at the skull's height and flattened by 0.6, so its front is at
    // -0.456. The skull at -0.46 sits right on it; changing either number buries the skull or
    // makes it float.
    return {flask.Scaled({1, 1, 0.6f}).Graded({kLime, 0.8f, 0.5f}, {kLeaf, 0.8f, 0.2f}),
            Torus(0.25f, 0.07f, 10, 5).Painted(Glossy(kLeaf)).At(0, 0.68f, 0),
            Cone(0.17f, 0.22f, 0.3f, 8).Painted(kHoney).At(0, 0.7f, 0), skull.At(0, -0.3f, -0.46f)};
}

Shape Snake() {
    // Runs from the tail to the head, and the tail's z of 0.1 takes it behind the coils.
    const Path body = Curve({{0.95f, -0.45f, 0.1f},
                             {0.7f, -0.8f, 0.1f},
                             {0, -0.85f, 0},
                             {-0.6f, -0.72f, 0},
                             {-0.55f, -0.3f, 0},
                             {0.2f, -0.2f, 0},
                             {0.42f, 0.2f, 0},
                             {0.2f, 0.6f, 0},
                             {-0.1f, 0.68f, 0}},
                            3);
    Shape spots;
    // Skips the thin tail and the last points under the head. Writing i + 3 on the left avoids an
    // unsigned subtraction that would wrap for a short path.
    for (std::size_t i = 4; i + 3 < body.size(); i += 2)
        spots += Ellipsoid({0.07f, 0.07f, 0.04f}, 5).At(body[i] - kForward * 0.16f);
    return {
        Tube(body, {0.03f, 0.19f, 0.2f, 0.18f, 0.16f}, 8).Painted(Glossy(kLeaf)),
        spots.Painted(Glossy(Lerp(kLeaf, kLime, 0.6f))),
        Ellipsoid({0.38f, 0.25f, 0.24f}, 10).Painted(Glossy(kLeaf)).At(-0.25f, 0.68f, 0),
        Eye(0.11f).At(-0.25f, 0.76f, -0.21f),
        Extrusion(
            {{0, 0.03f}, {-0.2f, 0.03f}, {-0.36f, 0.13f}, {-0.27f, 0}, {-0.36f, -0.13f}, {-0.2f, -0.03f}, {0, -0.03f}},
            0.03f)
            .Painted(kCrimson)
            .At(-0.6f, 0.63f, 0)};
}

Shape Knife() {
    // Blade, guard and grip are stacked along y, and the whole knife is slanted only at the end.
    return Shape{
        Extrusion({{-0.17f, -0.25f}, {0.2f, -0.25f}, {0.22f, 0.45f}, {0.1f, 0.85f}, {-0.17f, 1.2f}}, 0.08f, 0.03f)
            .Painted(kSteel),
        RoundedBox({0.66f, 0.13f, 0.2f}, 0.05f, 1).Painted(kBrass).At(0, -0.3f, 0),
        Capsule({0, -0.42f, 0}, {0, -0.92f, 0}, 0.13f, 0.16f, 8).Scaled({1, 1, 0.6f}).Painted(kWalnut),
    }
        .Turned(0, 0, -40);
}

Shape Pistol() {
    // The muzzle points to +x, with the grip at the other end. The two curved tubes form the guard
    // and the trigger inside it.
    return {
        RoundedBox({1.8f, 0.38f, 0.26f}, 0.06f, 1).Painted(Glossy(kSlate)).At(0, 0.45f, 0),
        (Box({0.1f, 0.12f, 0.08f}).Row(2, {1.5f, 0, 0}).At(0, 0.68f, 0) + Box({0.2f, 0.2f, 0.16f}).At(0.92f, 0.48f, 0))
            .Painted(kSlate),
        Extrusion({{-0.78f, 0.3f}, {-0.2f, 0.3f}, {-0.42f, -0.68f}, {-0.98f, -0.68f}}, 0.22f, 0.05f).Painted(kHoney),
        Tube(Curve({{0.28f, 0.3f, 0}, {0.22f, -0.08f, 0}, {-0.3f, -0.12f, 0}}, 3), 0.05f, 4).Painted(kSlate),
        Tube({{-0.08f, 0.3f, 0}, {-0.08f, 0.15f, 0}, {0, 0.04f, 0}}, 0.04f, 4).Painted(kSlate),
    };
}

Shape Grenade() {
    const Color olive = Rgb(0x86a03c);
    Shape studs;
    for (const float latitude : {-42.f, 0.f, 42.f}) {
        // Rings nearer the poles are shorter, by cos 42 = 0.74, so their eight studs must be
        // narrower. With 0.4 and 0.28 the gaps come to about 0.06 in each ring. Comparing with 0
        // is exact, as the values are literals.
        const float width = latitude == 0 ? 0.4f : 0.28f;
        studs += Extrusion(RoundedRectangle({width, 0.36f}, 0.06f, 1), 0.14f)
                     .At(0, 0, -0.58f)
                     .Turned(latitude, 0, 0)
                     .Around(8);
    }
    // The dark ball shows between the studs as grooves. Both are stretched together, so the studs
    // stay on its surface.
    return {(Sphere(0.57f, 8).Painted(olive.Shaded(0.5f)) + studs.Painted(olive)).Scaled({1, 1.2f, 1}).At(0, -0.25f, 0),
            Cylinder(0.2f, 0.42f, 8).Painted(kSteel).At(0, 0.38f, 0),
            Tube(Curve({{-0.2f, 0.82f, 0}, {0.35f, 0.78f, 0}, {0.75f, 0.25f, 0}, {0.84f, -0.3f, 0}}, 2), 0.08f, 4)
                .Painted(kSteel),
            Torus(0.22f, 0.045f, 10, 4).Turned(90, 0, 0).Painted(kBrass).At(-0.45f, 0.62f, -0.1f)};
}

Shape Axe() {
    // The arc is the cutting edge. The four points that follow go on counterclockwise round the
    // neck and the blunt back, and lead to the arc's start again.
    Contour head = Arc({0.1f, 0}, 0.78f, -40, 40, 5);
    head.insert(head.end(), {{0.25f, 0.2f}, {-0.3f, 0.2f}, {-0.3f, -0.2f}, {0.25f, -0.2f}});
    return Shape{Capsule({0, -1.1f, 0}, {0, 0.9f, 0}, 0.12f, 0.09f, 8).Painted(kHoney),
                 Extrusion(head, 0.24f, 0.06f).Graded(kSteel.color.Shaded(0.75f), kSteel, kRight).At(0, 0.58f, 0)}
        .Turned(0, 0, 25);
}

Contraband Item(const char* name, const Shape& shape, float size) {
    const Bounds extent = shape.Extent();
    const float scale = size / std::max(extent.Size().x, extent.Size().y);
    return {name, shape.At(-extent.Center()).Scaled(scale).Finish(), Stencil(shape)};
}

}  // namespace

// The id is the position in this table and is used as it comes, so it must be from 0 to
// kLuggageItemCount - 1. Reordering the rows changes what each id means.
const Contraband& LuggageItem(int id) {
    static const Contraband items[kLuggageItemCount] = {
        Item("Cat", Cat(), kLuggageItemSize), Item("Dynamite", Dynamite(), kLuggageItemSize),
        Item("Poison", Poison(), kLuggageItemSize), Item("Snake", Snake(), kLuggageItemSize)};
    return items[id];
}

// Works as LuggageItem does, with ids below kCarriedItemCount. The grenade is made at 0.8 of the
// common size, as its compact shape would otherwise look too big beside the long ones.
const Contraband& CarriedItem(int id) {
    static const Contraband items[kCarriedItemCount] = {
        Item("Knife", Knife(), kCarriedItemSize), Item("Pistol", Pistol(), kCarriedItemSize),
        Item("Grenade", Grenade(), kCarriedItemSize * 0.8f), Item("Axe", Axe(), kCarriedItemSize)};
    return items[id];
}

}  // namespace art
