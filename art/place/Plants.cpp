/*
 * Builds greenery by repeating a few simple solids and varying the copies with Scatter, so a given
 * seed yields the same plant each time. Parts that ring a stem are first moved off the y axis and
 * then turned about it; in the other order they would spin on the spot. Tree and Topiary stack the
 * shared Bush, and Planter sets Flowers into a tub.
 */
#include "art/place/Plants.h"

#include "art/place/Palette.h"
#include "art/place/Trimmings.h"

namespace art {
namespace {

using namespace palette;

// It arches out along +z, with leaflets that hang from both sides of its rib.
Shape Frond(float length, float rise) {
    constexpr int kLeaflets = 7;
    const auto rib = [&](float t) { return Vec3(0, rise * t - 0.62f * t * t, t * (1 - 0.16f * t)) * length; };
    Shape half;
    for (int i = 0; i < kLeaflets; ++i) {
        const float from = float(i) / kLeaflets, span = 1.f / kLeaflets;
        // The sine makes the leaflets longest midway: 0.11, 0.23 and 0.11 of the frond's length
        // for i = 0, 3 and 6.
        const float width = 0.23f * length * std::sin(kPi * (0.16f + 0.8f * from));
        // At the outer edge the span runs from 0.5 to 1.3 instead of 0 to 1, which narrows the
        // leaflet and sweeps it towards the tip.
        half += Sheet(1, 1, [&](float u, float v) {
            return rib(from + span * Lerp(v, 0.5f + 0.8f * v, u)) + Vec3(1, -0.45f, 0) * (width * u);
        });
    }
    return half.Paired().Graded(Glowing(kDeepLeaf, 0.3f), Glowing(Lerp(kLeaf, kLime, 0.6f), 0.4f), kForward).TwoSided();
}

}  // namespace

Shape Palm(float height, int seed) {
    constexpr int kRings = 9, kFronds = 14;
    const auto spine = [height](float t) { return Vec3(0.11f * t * t, t, 0) * height; };
    Shape palm;
    for (int i = 0; i < kRings; ++i) {
        const float t = float(i) / kRings, radius = Lerp(0.17f, 0.1f, t);
        // Each ring flares upwards for a stepped bark, and is 3% too long to close the joints on
        // the bend. The turn follows the spine, which leans about 12 degrees at the top.
        palm += Lathe({{radius * 0.85f, 0}, {radius * 1.1f, height / kRings * 1.03f}}, 7)
                    .Graded(Rgb(0x9a6a42), Rgb(0xc99a66))
                    .Turned(0, 0, -13 * t)
                    .At(spine(t));
    }
    Shape crown = Sphere(0.13f, 6).Painted(kWalnut).At(0.15f, -0.15f, 0).Around(3);
    // Steps of the golden angle keep the fronds from lining up. Their rise grows from 0.05 to
    // about 1.03, so the first ones droop and the last stand up.
    for (int i = 0; i < kFronds; ++i) {
        crown += Frond(1.75f + 0.4f * Scatter(seed + i), 0.05f + 1.05f * i / kFronds).Turned(0, 137.5f * (i + seed), 0);
    }
    return palm + crown.At(spine(1));
}

Shape Bush(Vec3 radii, Color leaves, int sides) {
    return Ellipsoid(radii, sides)
        .Graded(Glowing(Lerp(leaves, kDeepTeal, 0.45f), 0.15f), Glowing(Lerp(leaves, kLemon, 0.16f), 0.15f));
}

Shape Tree(Color leaves, int seed) {
    Shape tree{Lathe({{0.24f, 0}, {0.15f, 0.5f}, {0.12f, 2.6f}}, 6).Painted(kWalnut),
               Bush({1.3f, 1.2f, 1.3f}, leaves, 9).At(0, 3.7f, 0)};
    for (int i = 0; i < 4; ++i) {
        tree += Bush(Vec3(0.75f + 0.25f * Scatter(seed + i)), leaves, 7)
                    .At(0.95f, 2.8f + 0.5f * Scatter(seed - i), 0)
                    .Turned(0, 90.f * i + 40 * seed, 0);
    }
    return tree;
}

Shape Flowers(float length, Color blossom, int seed) {
    // Rounds to the nearest whole tuft: a length of 1.9 gives 4.52 + 0.5, so 5. Below 0.21 there
    // are none.
    const int tufts = length / 0.42f + 0.5f;
    const Shape tuft = Dome(1, 6).Scaled({0.3f, 0.26f, 0.24f}).Graded(kDeepLeaf, Glowing(kLeaf, 0.25f));
    const Shape bloom = Lathe({{0.085f, 0}, {0, 0.06f}}, 5);
    Shape bed = tuft.Row(tufts, {length / (tufts + 0.3f), 0, 0});
    for (int i = 0; i < tufts * 4; ++i) {
        // The tilt stays within 75 degrees either way, and turning about x after the lift lays the
        // bloom on the rounded leaves.
        const float along = (i + 0.5f) / (tufts * 4) - 0.5f,
                    tilt = 150 * (glm::fract(i * 0.618f + Scatter(seed)) - 0.5f);
        bed += bloom.Painted(Glowing(i % 4 ? blossom : kIvory, 0.35f)).At(along * length, 0.24f, 0).Turned(tilt, 0, 0);
    }
    return bed;
}

Shape Topiary() {
    return {
        Lathe({{0.24f, 0}, {0.2f, 0.08f}, {0.33f, 0.4f}, {0.34f, 0.55f}}, 10).Painted(Glossy(kIvory, 0.4f)).Creased(),
        Torus(0.34f, 0.035f, 10, 4).Painted(kBrass).At(0, 0.55f, 0),
        Cylinder(0.035f, 1.3f, 5).Painted(kWalnut).At(0, 0.5f, 0),
        Bush({0.4f, 0.36f, 0.4f}, kLeaf, 10).At(0, 0.8f, 0),
        Bush(Vec3(0.3f), kLeaf, 10).At(0, 1.5f, 0),
        Bush(Vec3(0.19f), kLeaf, 8).At(0, 1.98f, 0),
    };
}

// The length also seeds the blossom, so tubs of equal length and colour are the same.
Shape Planter(float length, Color blossom) {
    return {Box({length, 0.42f, 0.5f}).Painted(kTeal).Creased(0.6f).At(0, 0.21f, 0),
            Box({length + 0.08f, 0.07f, 0.58f}).Painted(kIvory).At(0, 0.44f, 0),
            Flowers(length - 0.1f, blossom, length * 10).At(0, 0.47f, 0)};
}

}  // namespace art
