/*
 * Models the loose pieces of the forecourt and the street out of simple solids, flat polygons and
 * swept tubes. Each piece is assembled around its own origin, finished once into a function-local
 * static and shared by later calls; placing it in the world is left to the caller. Flat layers are
 * stacked by small steps towards -z, the side they are seen from, and symmetrical parts are
 * modelled once and then mirrored or turned about the vertical axis.
 */
#include "art/place/Furniture.h"

#include "art/place/Palette.h"
#include "art/place/Plants.h"
#include "art/place/Trimmings.h"
#include "art/props/Bags.h"

namespace art {
namespace {

using namespace palette;

constexpr Paint kIron = Glossy(Rgb(0x134a56), 0.4f);

// The half-turn copy gives both sides of the cloth a front with a monogram. The rod stays outside
// it because it is longer on one side: with the lamp's offset of 0.36 its end comes to x = 0.02,
// inside the post.
Shape Banner() {
    const Shape cloth = Polygon({{-0.24f, 0}, {-0.24f, -1}, {0, -0.82f}, {0.24f, -1}, {0.24f, 0}})
                            .Graded(Glowing(kDeepTeal, 0.3f), Glowing(kTeal, 0.3f));
    const Shape monogram{Polygon(Circle(0.19f, 18)).Painted(Glowing(kBrass.color, 0.5f)),
                         (Panel({0.05f, 0.22f}, 0.01f) + Panel({0.2f, 0.05f}, 0.01f).At(0, 0.17f, 0))
                             .Painted(kDeepTeal)
                             .At(0, -0.12f, 0)};
    return (cloth + monogram.At(0, -0.38f, -0.01f)).Around(2) +
           Tube({{-0.34f, 0, 0}, {0.3f, 0, 0}}, 0.018f, 4).Painted(kBrass);
}

Shape Parasol(Color stripe) {
    // This must stay even: with an odd number, two gores of the same colour would meet where the
    // circle closes.
    constexpr int kGores = 10;
    Shape parasol = Cylinder(0.025f, 2.6f, 4).Painted(kIvory);
    for (int gore = 0; gore < kGores; ++gore) {
        parasol += Sheet(1, 3,
                         [&](float u, float v) {
                             // The rim (v = 0) is 1.1 from the pole at height 2, and the top (v =
                             // 1) closes on the pole at 2.5, so the pole of 2.6 sticks out by 0.1.
                             const float angle = 2 * kPi * (gore + u) / kGores, reach = 1.1f * std::cos(v * kPi / 2);
                             return Vec3(std::cos(angle) * reach, 2 + 0.5f * v, std::sin(angle) * reach);
                         })
                       .Painted(Glowing(gore % 2 ? kIvory : stripe, 0.3f))
                       .TwoSided();
    }
    return parasol;
}

Shape SeasidePoster() {
    const Vec2 half = kBillboardSize / 2.f;
    return {
        Oblong(kBillboardSize).Graded(Glowing(kLemon, 0.7f), Glowing(kCoral, 0.7f)),
        Polygon(Circle(0.5f)).Painted(Glowing(kIvory)).At(0.4f, -0.05f, -0.01f),
        Oblong({kBillboardSize.x, 0.6f})
            .Graded(Glowing(kDeepTeal, 0.7f), Glowing(kMint, 0.7f))
            .At(0, 0.3f - half.y, -0.02f),
        Polygon({{-1.1f, -0.4f}, {-0.45f, -0.4f}, {-0.7f, 0.5f}}).Painted(Glowing(kWhite)).At(0, 0, -0.03f),
        Polygon({{-1.15f, -0.45f}, {-1, -0.62f}, {-0.5f, -0.62f}, {-0.35f, -0.45f}})
            .Painted(Glowing(kNavy))
            .At(0, 0, -0.03f),
    };
}

Shape MountainsPoster() {
    const Vec2 half = kBillboardSize / 2.f;
    // The outer corners of the snow lie on the slopes: at x = 0.34 the edge of the peak is 1.5 *
    // (1 - 0.34) = 0.99 high. The right-hand peak stands at -0.025, beyond the snow of the left
    // one at -0.015, so that it covers it cleanly.
    const Shape peak{Polygon({{-1, 0}, {1, 0}, {0, 1.5f}}).Graded(Glowing(kLilac, 0.7f), Glowing(kPlum, 0.7f)),
                     Polygon({{-0.34f, 0.99f}, {-0.14f, 1.08f}, {0, 0.92f}, {0.15f, 1.08f}, {0.34f, 0.99f}, {0, 1.5f}})
                         .Painted(Glowing(kWhite))
                         .At(0, 0, -0.005f)};
    return {
        Oblong(kBillboardSize).Graded(Glowing(kBlue, 0.7f), Glowing(kNavy, 0.7f)),
        Polygon(Circle(0.22f)).Painted(Glowing(kLemon)).At(1.1f, 0.5f, -0.01f),
        peak.At(-0.55f, -half.y, -0.01f),
        peak.Scaled({0.85f, 0.72f, 1}).At(0.7f, -half.y, -0.025f),
    };
}

// The legs end at the middle of the board, which hides their tops, and reach 2 below the origin,
// so the whole can be raised by that much. The poster lies 0.06 behind the advertisement's face;
// its own layers come forward by 0.03, so artwork must stay below 0.06 in depth.
MeshPtr MakeBillboard(const Shape& poster) {
    return Shape{
        // The legs go on below the origin, so that it can be raised.
        Cylinder(0.07f, kBillboardFace.y + 2, 6).Painted(kIron).At(1.1f, -2, 0.1f).Paired(),
        RoundedBox({kBillboardSize + 0.24f, 0.14f}, 0.06f, 1).Painted(kIvory).At(0, kBillboardFace.y, 0.02f),
        poster.At(kBillboardFace + kForward * 0.06f),
    }
        .Finish();
}

}  // namespace

MeshPtr StreetLamp() {
    // The glass and its six bars follow the same slope, from radius 0.12 at 3.68 to 0.21 at 4.12.
    // Changing one means changing the other, and the cap that starts at 4.12.
    static const MeshPtr mesh =
        Shape{
            Lathe({{0.19f, 0}, {0.17f, 0.2f}, {0.1f, 0.3f}, {0.085f, 0.9f}, {0.05f, 1}, {0.04f, 3.55f}, {0.13f, 3.68f}},
                  8)
                .Painted(kIron),
            Torus(0.085f, 0.028f, 8, 3).Painted(kBrass).At(0, 0.92f, 0),
            Lathe({{0.12f, 3.68f}, {0.21f, 4.12f}}, 6).Graded(Glowing(Rgb(0xffc55e)), kLampLight),
            Tube({{0.12f, 3.68f, 0}, {0.21f, 4.12f, 0}}, 0.014f, 3).Painted(kIron).Around(6),
            Lathe({{0, 4.12f}, {0.29f, 4.12f}, {0.1f, 4.28f}, {0, 4.42f}}, 6).Painted(kIron),
            Sphere(0.045f, 5).Painted(kBrass).At(0, 4.43f, 0),
            Banner().At(0.36f, 3.4f, 0),
        }
            .Finish();
    return mesh;
}

MeshPtr PalmTree() {
    static const MeshPtr mesh =
        Shape{
            Palm(5.4f, 3),
            Lathe({{0.46f, 0}, {0.54f, 0.4f}, {0.46f, 0.42f}}, 10).Painted(kIvory).Creased(),
            Bush({0.48f, 0.26f, 0.48f}, kLeaf).At(0, 0.42f, 0),
        }
            .Finish();
    return mesh;
}

MeshPtr DoorTopiary() {
    static const MeshPtr mesh = Topiary().Finish();
    return mesh;
}

MeshPtr FlowerTub() {
    static const MeshPtr mesh = Planter(2, Rgb(0xff6f9c)).Finish();
    return mesh;
}

MeshPtr Fountain() {
    static const MeshPtr mesh = [] {
        const Paint water{Rgb(0x5fd4e8), 0.8f, 0.5f};
        // A jet starts inside the brass ball, which hides its end, and falls to 0.42, just under
        // the water at 0.44 and well within the basin's radius of 1.2.
        const Shape jet = Tube(Curve({{0.05f, 1.95f, 0}, {0.3f, 2.3f, 0}, {0.7f, 1.9f, 0}, {0.95f, 0.42f, 0}}, 3),
                               {0.015f, 0.04f}, 3);
        return Shape{
            Lathe({{1.35f, 0}, {1.3f, 0.38f}, {1.42f, 0.42f}, {1.42f, 0.52f}, {1.2f, 0.52f}, {1.2f, 0.4f}}, 16)
                .Painted(kIvory)
                .Creased(),
            Lathe({{1.2f, 0.44f}, {0, 0.44f}}, 16).Painted(water),
            Lathe({{0.3f, 0.44f},
                   {0.13f, 0.7f},
                   {0.16f, 1.05f},
                   {0.6f, 1.25f},
                   {0.68f, 1.42f},
                   {0.1f, 1.4f},
                   {0.07f, 1.8f}},
                  10)
                .Painted(kIvory),
            Sphere(0.15f, 8).Painted(kBrass).At(0, 1.88f, 0),
            jet.Graded(water, Glowing(kWhite, 0.8f)).Around(7),
        }
            .Finish();
    }();
    return mesh;
}

MeshPtr CafeTable() {
    static const MeshPtr mesh = [] {
        const Shape stool = Lathe({{0.18f, 0}, {0.04f, 0.1f}, {0.04f, 0.4f}}, 5).Painted(kIron) +
                            Cylinder(0.21f, 0.08f, 8).Painted(kCoral).At(0, 0.4f, 0);
        // The parasol's pole doubles as the table's leg. The stools reach from 0.59 to 1.01 from
        // the middle, clear of the table top at 0.48 and still under the parasol's 1.1.
        return Shape{Parasol(kLemon), Cylinder(0.48f, 0.04f, 10).Painted(kIvory).At(0, 0.72f, 0),
                     Cone(0.25f, 0.03f, 0.2f, 6).Painted(kIron), stool.At(0.8f, 0, 0).Around(3)}
            .Finish();
    }();
    return mesh;
}

MeshPtr LuggageTrolley() {
    static const MeshPtr mesh = [] {
        // This is one of four quarters, from a corner of the platform up to the middle. Mirroring
        // gives the second, and the half turn of both gives the rest; the wheels are made in the
        // same way.
        const Shape bow = Tube(
            Curve({{0.55f, 0.2f, 0.27f}, {0.55f, 1.3f, 0.27f}, {0.36f, 1.72f, 0.15f}, {0, 1.85f, 0}}, 3), 0.022f, 5);
        return Shape{
            (bow.Paired().Around(2) + Sphere(0.06f, 6).At(0, 1.9f, 0)).Painted(kBrass),
            RoundedBox({1.25f, 0.09f, 0.66f}, 0.04f, 1).Painted(kCrimson).At(0, 0.2f, 0),
            Extrusion(Circle(0.08f, 8), 0.05f).Painted(kCharcoal).At(0.48f, 0.08f, 0.26f).Paired().Around(2),
            Suitcase(kBlue).Scaled({1.6f, 1.3f, 2.2f}).At(0, 0.24f, 0),
            Holdall(kCoral).Scaled(1.15f).At(0, 0.79f, 0),
        }
            .Finish();
    }();
    return mesh;
}

MeshPtr Bench() {
    static const MeshPtr mesh = [] {
        const Shape slat = Box({1.6f, 0.11f, 0.04f}).Painted(kHoney);
        const Shape end = Tube({{0, 0, -0.24f}, {0, 0.4f, -0.22f}, {0, 0.4f, 0.2f}, {0, 0.9f, 0.29f}}, 0.03f, 4) +
                          Tube({{0, 0, 0.3f}, {0, 0.4f, 0.2f}}, 0.03f, 4);
        // The seat slats rest on the frame: their undersides and the top of its tube are both at
        // 0.43. The back slats move 0.025 for each 0.14 of height, which is the lean of the frame,
        // 0.09 over 0.5.
        return Shape{slat.Turned(90, 0, 0).Row(3, {0, 0, 0.14f}).At(0, 0.45f, -0.03f),
                     slat.Row(3, {0, 0.14f, 0.025f}).At(0, 0.72f, 0.22f), end.Painted(kIron).At(0.68f, 0, 0).Paired()}
            .Finish();
    }();
    return mesh;
}

MeshPtr Hydrant() {
    static const MeshPtr mesh =
        Shape{
            Lathe({{0.17f, 0},
                   {0.17f, 0.06f},
                   {0.115f, 0.07f},
                   {0.115f, 0.55f},
                   {0.16f, 0.56f},
                   {0.11f, 0.68f},
                   {0, 0.76f}},
                  8)
                .Painted(Glossy(kCrimson)),
            Tube({{-0.19f, 0.42f, 0}, {0.19f, 0.42f, 0}}, 0.06f).Painted(kBrass),
        }
            .Finish();
    return mesh;
}

MeshPtr FlowerKiosk() {
    static const MeshPtr mesh = [] {
        const auto shelf = [](Color blossom, float x, float y, float z) {
            return Planter(1.1f, blossom).Scaled({1, 0.8f, 0.8f}).At(x, y, z);
        };
        // The front is laid out around z = 0 and moved to the front wall as a whole, so it follows
        // when the kiosk's depth changes.
        const Shape front{
            Window({0.9f, 1.1f}, kIvory, true).Row(3, {1.3f, 0, 0}).At(0, 1.05f, 0),
            Awning(kKioskSize.x, 0.8f, kPink).At(0, kKioskSize.y - 0.1f, 0),
            Flowers(3.6f, kLilac, 1).At(0, 1.03f, -0.12f),
            shelf(kLemon, -1.3f, 0, -0.22f),
            shelf(kCrimson, 0, 0, -0.22f),
            shelf(kPink, 1.3f, 0, -0.22f),
        };
        // Four sides at radius 0.707, turned by 45 degrees, make a square of side 1, which the
        // scaling stretches to the kiosk's footprint. Scaling before the turn would skew the roof.
        return Shape{
            RoundedBox(kKioskSize, 0.06f, 1).Painted(Glowing(kMint, 0.5f)).Creased().At(0, kKioskSize.y / 2, 0),
            Box({kKioskSize.x + 0.3f, 0.14f, kKioskSize.z + 0.3f})
                .Painted(Glowing(kIvory, 0.4f))
                .At(0, kKioskSize.y, 0),
            Cone(0.707f, 0.4f, 0.6f, 4)
                .Turned(0, 45, 0)
                .Scaled({kKioskSize.x, 1, kKioskSize.z})
                .Faceted()
                .Painted(Glowing(kCoral, 0.3f))
                .At(0, kKioskSize.y, 0),
            front.At(0, 0, -kKioskSize.z / 2),
        }
            .Finish();
    }();
    return mesh;
}

MeshPtr Billboard(Poster poster) {
    // The first call builds both, whichever is asked for. A new poster needs a branch below, or it
    // would show the mountains.
    static const MeshPtr seaside = MakeBillboard(SeasidePoster()), mountains = MakeBillboard(MountainsPoster());
    return poster == Poster::Seaside ? seaside : mountains;
}

}  // namespace art
