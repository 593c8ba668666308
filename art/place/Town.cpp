/*
 * Assembles the scenery around the hotel from the measures in the plan. The helpers in the unnamed
 * namespace return loose Shapes, and the public functions gather them and call Finish once, so
 * each gives a single mesh. That mesh sits in a function-local static: the first call builds it,
 * and later calls hand back the same pointer. Variety comes from Scatter and loop counters, so the
 * town looks the same in each run.
 */
#include "art/place/Town.h"

#include "art/place/Palette.h"
#include "art/place/Plan.h"
#include "art/place/Plants.h"
#include "art/place/Trimmings.h"

namespace art {
namespace {

using namespace palette;
using namespace plan;

constexpr Color kAsphalt = Rgb(0x7f8296);
constexpr float kCrossingZ = 4, kWorldRadius = 170;

Shape Markings() {
    constexpr float kMiddle = (kKerb + kFarKerb) / 2;
    Shape white = Floor({-0.25f, -1.4f}, {0.25f, 1.4f}).Row(7, {0.92f, 0, 0}).At(kMiddle - 0.1f, 0, kCrossingZ);
    for (float z = kShopsSouth; z < kShopsNorth; z += 4) {
        // Here z + 1 is the middle of a dash two metres long. A dash within 3 of the crossing's
        // middle is left out, which drops just the one that starts at z = 3.
        if (std::abs(z + 1 - kCrossingZ) > 3) white += Floor({kMiddle - 0.08f, z}, {kMiddle + 0.08f, z + 2});
    }
    const Shape kerbLines =
        Floor({-0.05f, kShopsSouth}, {0.05f, kShopsNorth}).Row(2, {kRoadWidth - 0.7f, 0, 0}).At(kMiddle - 0.1f, 0, 0);
    // One centimetre above the asphalt, since surfaces at the same level would flicker through
    // each other.
    return (white.Painted(kIvory) + kerbLines.Painted(kLemon)).At(0, kRoadLevel + 0.01f, 0);
}

Shape Cloud(int seed) {
    // Each puff is white on top and rosy underneath, so that they stand out from one another.
    static const Shape puff = Ellipsoid({1.15f, 1, 1}, 12)
                                  .Where([](Vec3, Vec3 normal) { return normal.z < 0.3f; })
                                  .Graded(Glowing(Rgb(0xa8a0e6)), Glowing(kWhite.Shaded(1.35f)), {-0.4f, 1, 0});
    Shape cloud;
    // The puffs shrink from the middle outwards, from 1.3 to 0.94 to 0.58 before the scatter. For
    // i = -1 the remainder is -1, which still counts as true, so both odd puffs come forward. Five
    // numbers per seed keep neighbouring clouds from sharing sizes.
    for (int i = -2; i <= 2; ++i) {
        const float radius = (1.3f - 0.36f * std::abs(i)) * (0.8f + 0.45f * Scatter(seed * 5 + i));
        cloud += puff.Scaled(radius).At(i * 1.1f, radius * 0.35f, i % 2 ? -0.5f : 0);
    }
    // Squashing what lies below y = 0 gives the cloud its flat base.
    return cloud.Warped([](Vec3 p) { return Vec3(p.x, p.y < 0 ? p.y * 0.3f : p.y, p.z); });
}

Shape Balloon() {
    constexpr int kGores = 12;
    const Path profile = Curve({{0.22f, -1.3f, 0}, {0.7f, -0.68f, 0}, {1, 0, 0}, {0.75f, 0.7f, 0}, {0, 1, 0}}, 2);
    // Converting the points to Vec2 drops z, which is 0 along the profile.
    Contour outline(profile.begin(), profile.end());
    // Keeps one of the twelve 30-degree sectors. A red copy and a yellow one beside it then go
    // round six times, so the colours alternate over the whole balloon.
    const Shape gore = Lathe(outline, kGores).Where([](Vec3 centre, Vec3) {
        return centre.z > 0 && std::atan2(centre.z, centre.x) < 2 * kPi / kGores;
    });
    return {(gore.Painted(Glowing(kCrimson, 0.4f)) + gore.Painted(Glowing(kLemon, 0.4f)).Turned(0, 360.f / kGores, 0))
                .Around(kGores / 2),
            Tube({{0.2f, -1.3f, 0}, {0.13f, -1.6f, 0}}, 0.015f, 3).Painted(kWalnut).Around(4),
            Cone(0.13f, 0.17f, 0.2f, 6).Painted(kWalnut).At(0, -1.78f, 0)};
}

Shape Skyscraper(int seed) {
    constexpr Color kTints[] = {Rgb(0x9fb4e6), Rgb(0xc9b0e0), Rgb(0x8fc6dc), Rgb(0xf0bcb4)};
    const Color tint = kTints[seed % std::size(kTints)];
    const Vec3 size(8 + 5 * Scatter(seed), 16 + 22 * Scatter(seed + 50), 8);
    // Window bands stand 3 apart, and the fraction is cut off: a height of 16 gives 4.33, so 4
    // bands. They are set 0.2 further out than the tower is deep, to lie in front of its face.
    const int floors = size.y / 3 - 1;
    return {(Ledge(size) + Ledge({size.x * 0.55f, 3, 6}).At(0, size.y, 0)).Painted(Glowing(tint, 0.55f)),
            Panel({size.x * 0.75f, 1}, size.z + 0.2f)
                .Painted(Glowing(Lerp(tint, kIvory, 0.55f), 0.7f))
                .Row(floors, {0, 3, 0})
                .At(0, size.y / 2, 0)};
}

// So far from the desk, in a direction given as a yaw, and turned to face it.
Shape Afar(const Shape& shape, float yaw, float distance, float height = 0) {
    // The shape is pushed out along +z and then swung about the origin, so its -z side keeps
    // facing the middle.
    return shape.At(0, height, distance).Turned(0, yaw, 0);
}

}  // namespace

MeshPtr Road() {
    static const MeshPtr mesh = [] {
        const auto pavement = [](float fromX, float fromZ, float toX, float toZ) {
            return Block({fromX, kRoadLevel, fromZ}, {toX, 0, toZ}).Painted(kStone);
        };
        // The two side arms stop at the far kerb, where the main strip begins, so no asphalt
        // overlaps.
        const Shape asphalt{Floor({kFarKerb, kRoadSouth}, {kKerb, kRoadNorth}),
                            Floor({kSideStreetEnd, kRoadNorth - kRoadWidth}, {kFarKerb, kRoadNorth}),
                            Floor({kSideStreetEnd, kRoadSouth}, {kFarKerb, kRoadSouth + kRoadWidth})};
        return Shape{
            asphalt.Painted(kAsphalt).At(0, kRoadLevel, 0),
            Markings(),
            pavement(kShopFronts - 1, kRoadSouth + kRoadWidth, kFarKerb, kRoadNorth - kRoadWidth),
            pavement(kSideStreetEnd, kRoadNorth, kHotelFront, kRoadNorth + kFarPavement),
            pavement(kSideStreetEnd, kRoadSouth - kFarPavement, kHotelFront + 2, kRoadSouth),
            Floor({-kWorldRadius, kRoadNorth + kFarPavement}, {kWorldRadius, kWorldRadius}).Painted(kLeaf),
        }
            .Finish();
    }();
    return mesh;
}

MeshPtr StreetTrees() {
    static const MeshPtr mesh = [] {
        // A hedge closes the view along the line.
        Shape trees = Bush({1.1f, 1.5f, 0.8f}, kLeaf).Row(4, {1.4f, 0, 0}).At(kLineX, 0.9f, kHotelNorth);
        int seed = 0;
        for (const float z : {-23.f, -11.f, 1.f, 19.f, 31.f})
            trees += Tree(kLeaf, ++seed).Scaled(0.85f).At(kFarKerb - 0.6f, 0, z);
        // These trees take seeds 6 to 9, and multiples of 3 turn pink: the first and the last.
        // Adding or reordering trees changes both shapes and colours.
        for (const Vec2& place : {Vec2(-3.4f, 33), Vec2(-0.6f, 40), Vec2(-3, -21), Vec2(2, -27)}) {
            ++seed;
            trees +=
                Tree(seed % 3 == 0 ? kPink : kLeaf, seed).Scaled(1.25f + 0.4f * Scatter(seed)).At(place.x, 0, place.y);
        }
        return trees.Finish();
    }();
    return mesh;
}

MeshPtr Distance() {
    static const MeshPtr mesh = [] {
        Shape distance = Afar(Balloon().Scaled(2.9f), -4, 66, 32);
        for (int i = 0; i < 22; ++i)
            distance += Afar(Skyscraper(i), -2 - 8.5f * i - 3 * Scatter(i), 118 + 22 * Scatter(i + 9));
        // Hills 124 wide stand about 88 apart, so they overlap into an unbroken ridge behind the
        // towers.
        for (int i = 0; i < 12; ++i)
            distance += Afar(Dome(1, 12).Scaled({62, 17 + 12 * Scatter(i), 20}).Painted(Glowing(Rgb(0x74b89a), 0.5f)),
                             30.f * i + 6, kWorldRadius);
        for (int i = 0; i < 12; ++i) {
            // Tipped towards the desk, since they have no backs.
            const Shape cloud = Cloud(i).Scaled(3.2f + 1.6f * Scatter(i + 3));
            // The pitch swings the cloud up as well as tipping it: -30 at a distance of 85 gives a
            // height of 42.5. Odd clouds hang lower, between about 28 and 32.
            distance += Afar(cloud, 0, 85).Turned(i % 2 ? -19 - 3 * Scatter(i) : -30, 30.f * i - 10, 0);
        }
        return distance.Finish();
    }();
    return mesh;
}

}  // namespace art
