/*
 * Puts up the hotel's long front and the tower at its north end, and merges them into one mesh in
 * world space. The front is a row of bays, each a column with a ground floor or doorway below and
 * upper storeys above. Everything is drawn facing -z around a local origin, and only the last step
 * turns it towards the street. Heights come from the shared storey constants, so walls, cornices,
 * roof and tower keep together when those change.
 */
#include "art/place/Hotel.h"

#include "art/place/Palette.h"
#include "art/place/Plan.h"
#include "art/place/Plants.h"
#include "art/place/Trimmings.h"

namespace art {
namespace {

using namespace palette;
using namespace plan;

constexpr float kBay = 3, kGroundStorey = 4.4f, kStorey = 3;
constexpr int kUpperStoreys = 3;
constexpr float kEaves = kGroundStorey + kUpperStoreys * kStorey;
constexpr Color kWall = Rgb(0xffe9c2), kRoof = Rgb(0x1c8a8c);

// A quarter of a striped ball.
Shape HoodAwning(float radius) {
    // The hood is a half circle in plan, not a closed ring, so an odd number gives both ends the
    // same colour.
    constexpr int kGores = 7;
    Shape hood;
    for (int gore = 0; gore < kGores; ++gore) {
        hood += Sheet(1, 5, [&](float u, float v) {
                    // The angle goes from -90 to 90 degrees across the gores. At its middle and at
                    // the bottom edge the hood stands out furthest, by 0.85 of the radius.
                    const float round = kPi * ((gore + u) / kGores - 0.5f), up = kPi / 2 * v;
                    return Vec3(std::sin(round) * std::cos(up), std::sin(up), -0.85f * std::cos(round) * std::cos(up)) *
                           radius;
                }).Painted(Glowing(gore % 2 ? kIvory : kCoral, 0.2f));
    }
    return hood.TwoSided();
}

Shape ArchedWindow() {
    const Vec2 size(1.6f, 2.6f);
    const Shape curtain = Polygon(
        {{0.8f, 0}, {0.8f, 1.8f}, {0.56f, 2.36f}, {0, 2.6f}, {0.12f, 1.9f}, {0.34f, 1.25f}, {0.68f, 0.7f}, {0.58f, 0}});
    // Each layer is a little nearer the viewer: surround, glass, curtains, then bars. The surround
    // is 0.26 taller than the glass but set 0.12 lower, which leaves a rim of 0.12 below and 0.14
    // above.
    return {
        Polygon(Arch(size + 0.26f)).Painted(kIvory).At(0, -0.12f, -0.02f),
        Pane(Polygon(Arch(size)), true).At(0, 0, -0.03f),
        curtain.Graded(Glowing(kWine, 0.6f), Glowing(kCoral, 0.7f)).At(0, 0, -0.04f).Paired(),
        (Panel({0.06f, size.y}, 0.05f) + Panel({size.x, 0.06f}, 0.05f).At(0, 1.3f, 0) +
         Ledge({2, 0.1f, 0.18f}).At(0, -0.14f, 0))
            .Painted(kIvory),
        HoodAwning(1).At(0, 1.95f, 0),
    };
}

Shape Pilaster() {
    return Shape{Ledge({0.42f, kGroundStorey, 0.14f}).Creased(0.85f), Ledge({0.54f, 0.6f, 0.2f}).Creased(0.75f),
                 Ledge({0.54f, 0.16f, 0.2f}).At(0, kGroundStorey - 0.5f, 0)}
        .Painted(Glowing(kCream, 0.15f));
}

Shape GroundBay() {
    static const Shape bay{Panel({kBay, kGroundStorey}, 0).Graded(kTeal.Shaded(0.8f), kTeal.Shaded(1.05f)),
                           Panel({kBay, 0.55f}, 0.03f).Painted(kDeepTeal), ArchedWindow().At(0, 0.85f, 0)};
    return bay;
}

Shape DoorBay() {
    // What the door leaves of the bay is split into two strips; each is centred half its own width
    // in from the bay's edge, and a third panel closes the wall over the opening.
    const float side = (kBay - kDoorWidth) / 2;
    return Shape{Panel({side, kGroundStorey}, 0).At((kBay - side) / 2, 0, 0).Paired(),
                 Panel({kDoorWidth, kGroundStorey - kDoorHeight}, 0).At(0, kDoorHeight, 0)}
        .Painted(kTeal);
}

Shape Balcony(Color blossom, int seed) {
    // The bars are flat, so they need both sides to be seen from the wall as well as the street.
    const Shape bar = Panel({0.035f, 0.8f}, 0).TwoSided();
    const Shape end = bar.Row(3, {0.22f, 0, 0}).Turned(0, 90, 0).At(1.02f, 0, -0.42f);
    const Shape rail = Tube({{-1.02f, 0, 0},
                             {-1.02f, 0, -0.68f},
                             {-0.95f, 0, -0.75f},
                             {0.95f, 0, -0.75f},
                             {1.02f, 0, -0.68f},
                             {1.02f, 0, 0}},
                            0.035f, 4);
    return {
        (Ledge({2.2f, 0.14f, 0.84f}).At(0, -0.14f, 0) + Ledge({1.8f, 0.16f, 0.5f}).At(0, -0.3f, 0))
            .Painted(Glowing(kIvory, 0.2f)),
        (bar.Row(9, {0.23f, 0, 0}).At(0, 0, -0.75f) + end.Paired()).Painted(kDeepTeal),
        rail.Painted(kBrass).At(0, 0.8f, 0),
        Box({1.5f, 0.2f, 0.28f}).Painted(kTerracotta).At(0, 0.62f, -0.9f),
        Flowers(0.9f, blossom, seed).Scaled({1.6f, 1.2f, 1.1f}).At(0, 0.7f, -0.9f),
    };
}

Shape UpperBay(int bay, int storey, bool withBalcony) {
    // The seed is unique while there are at most seven storeys. It settles the window's variant
    // and the colour of the blossom, so a bay looks the same on each run.
    const int seed = bay * 7 + storey;
    Shape wall{
        Panel({kBay, kStorey}, 0).Graded(kWall, kWall.Shaded(0.93f)),
        Window({1.1f, 1.8f}, kIvory, Scatter(seed) < 0.5f).At(0, 0.55f, 0),
        Ledge({0.46f, 1.85f, 0.07f}).Painted(kTeal).At(0.92f, 0.52f, 0).Paired(),
        Ledge({1.6f, 0.14f, 0.24f}).Painted(kIvory).At(0, 2.48f, 0),
    };
    if (withBalcony) wall += Balcony(seed % 4 < 2 ? kPink : kCrimson, seed).At(0, 0.3f, 0);
    // The bay comes back already raised, storey 0 at 4.4 and storey 1 at 7.4, so callers only
    // shift it sideways.
    return wall.At(0, kGroundStorey + storey * kStorey, 0);
}

Shape Cornices(float width) {
    Shape bands{Ledge({width + 0.5f, 0.26f, 0.3f}).At(0, kGroundStorey - 0.3f, 0),
                Ledge({width + 0.6f, 0.3f, 0.3f}).At(0, kEaves - 0.3f, 0),
                Ledge({width + 1.2f, 0.22f, 0.6f}).At(0, kEaves, 0)};
    // Storey 0 is left out, because the cornice over the ground floor already marks its foot.
    for (int storey = 1; storey < kUpperStoreys; ++storey)
        bands += Ledge({width + 0.2f, 0.12f, 0.1f}).At(0, kGroundStorey + storey * kStorey - 0.12f, 0);
    return bands.Painted(Glowing(kIvory, 0.2f));
}

Shape Flag(Color color) {
    // The ripple is zero at u = 0, which keeps the cloth on its pole, while its height tapers from
    // 1.1 to 0.1.
    const Shape cloth =
        Sheet(6, 1, [](float u, float v) { return Vec3(u * 2.2f, (v - 0.5f) * (1.1f - u), 0.14f * std::sin(u * 7)); });
    return {Cylinder(0.05f, 3, 4).Painted(kBrass),
            cloth.Painted(Glowing(color, 0.4f)).TwoSided().Turned(0, 180, 0).At(0, 2.4f, 0)};
}

Shape Front() {
    // The division drops any remainder, so the length of the hotel should be a whole number of
    // bays. Otherwise the wall comes out shorter than the plan and the bays no longer line up with
    // it.
    const int bays = (kHotelNorth - kHotelSouth) / kBay;
    const float width = bays * kBay, middle = (kHotelNorth + kHotelSouth) / 2;
    const Shape dormer{Extrusion(Arch({1.3f, 1.7f}), 1.2f).Painted(kIvory),
                       Pane(Polygon(Arch({0.8f, 1.2f})), true).At(0, 0.25f, -0.62f)};
    // The block loses its front and its underside, as the bays' own panels form the front. The
    // roof's profile is drawn along negative x, which the quarter turn makes the depth behind the
    // front.
    Shape front{
        Cornices(width),
        Block({-width / 2, 0, 0.01f}, {width / 2, kEaves, 12})
            .Where([](Vec3, Vec3 normal) { return normal.z > -0.5f && normal.y > -0.5f; })
            .Painted(kWall),
        Extrusion({{0, 0}, {-1.3f, 2.8f}, {-10.7f, 2.8f}, {-12, 0}}, width)
            .Turned(0, 90, 0)
            .Graded(kRoof.Shaded(0.8f), kRoof)
            .At(0, kEaves + 0.2f, 0),
        dormer.Row(bays, {kBay, 0, 0}).At(0, kEaves + 0.4f, 0.6f),
        Pilaster().Row(bays + 1, {kBay, 0, 0}),
    };
    for (int bay = 0; bay < bays; ++bay) {
        const float z = kHotelSouth + (bay + 0.5f) * kBay;
        // This compares exactly: the doorway appears only if kDoorZ is the very centre of a bay.
        Shape column = z == kDoorZ ? DoorBay() : GroundBay();
        for (int storey = 0; storey < kUpperStoreys; ++storey) {
            // The sign takes the door's bay and one on either side, whose centres are 3 away; the
            // next, at 6, is outside the limit of 4.5.
            const bool isBehindSign = storey == 0 && std::abs(z - kDoorZ) < kBay * 1.5f;
            column += UpperBay(bay, storey,
                               storey < 2 && (bay + storey) % 2 == 0 && !isBehindSign && z < kHotelNorth - 2 * kBay);
        }
        // The final quarter turn sends local +x to -z, hence middle - z rather than z - middle.
        front += column.At(middle - z, 0, 0);
    }
    return front.Turned(0, 90, 0).At(kHotelFront, 0, middle);
}

// It closes the forecourt.
Shape Tower() {
    constexpr float kSide = 2 * kBay;
    // The outer pilasters stand at 2.8 rather than 3, so that their shafts end about at the corner
    // instead of hanging over it.
    Shape side{Cornices(kSide), Pilaster().Row(3, {kBay - 0.2f, 0, 0}), GroundBay().Row(2, {kBay, 0, 0})};
    for (int storey = 0; storey < kUpperStoreys; ++storey)
        side += UpperBay(0, storey, false).At(kBay / 2, 0, 0) + UpperBay(3, storey, false).At(-kBay / 2, 0, 0);
    // Turning by half a side's angle puts flat faces, not corners, on the axes. These lie 2.6 *
    // cos(22.5°), about 2.40, from the middle, so panes at 2.43 sit just in front.
    const Shape lantern{Cylinder(2.6f, 3, 8).Faceted().Turned(0, 22.5f, 0).Painted(kWall),
                        Pane(Polygon(Arch({1, 1.8f})), true).At(0, 0.7f, -2.43f).Around(8),
                        Cylinder(3, 0.3f, 16).Painted(kIvory).At(0, 3, 0)};
    const Shape dome = Lathe({{2.6f, 0}, {2.75f, 0.8f}, {2.45f, 1.9f}, {1.6f, 2.9f}, {0.6f, 3.6f}, {0.15f, 4.4f}}, 16);
    // Only the walls towards the forecourt and the street are built; the other two sides have
    // none.
    return Shape{side.At(0, 0, -kSide / 2), side.At(0, 0, -kSide / 2).Turned(0, 90, 0), lantern.At(0, kEaves, 0),
                 dome.Graded(Glossy(kRoof, 0.4f), Glossy(kMint, 0.4f)).At(0, kEaves + 3.3f, 0),
                 (Sphere(0.35f, 8).Painted(kBrass) + Flag(kCrimson)).At(0, kEaves + 7.7f, 0)}
        .At(kHotelFront - 1.5f, 0, kHotelNorth + kSide / 2);
}

}  // namespace

MeshPtr HotelBuilding() {
    static const MeshPtr mesh = (Front() + Tower()).Finish();
    return mesh;
}

}  // namespace art
