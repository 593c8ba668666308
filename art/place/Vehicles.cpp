/*
 * Turns a table of designs into finished car bodies, and makes one wheel mesh that fits them.
 * Build shapes the body around the design's length and adds the Cabin, which sizes itself from the
 * shares in the same Design. The body has arches but no wheels; the caller gets the position of
 * one wheel with each Vehicle. Meshes are built on the first call and kept.
 */
#include "art/place/Vehicles.h"

#include "art/place/Palette.h"
#include "art/place/Trimmings.h"

namespace art {
namespace {

using namespace palette;

constexpr float kWheelRadius = 0.36f, kWidth = 1.7f, kWaist = 0.98f;

struct Design {
    const char* name;
    Color paint, roof;
    float length;
    // The cabin's ends, as shares of the length from the middle, and its height above the waist.
    float back, front, headroom;
    int windows;
    bool isTaxi = false;
};

// The shares are signed, with the front positive: the limousine's cabin runs from -0.33 * 5.6 =
// -1.85 to 0.26 * 5.6 = 1.46. Rows that leave out the last value are not taxis.
constexpr Design kDesigns[] = {
    {"Taxi", kLemon, kLemon, 3.9f, -0.32f, 0.24f, 0.62f, 2, true},
    {"Runabout", kCrimson, kIvory, 3.1f, -0.44f, 0.22f, 0.66f, 2},
    {"Camper", kTeal, kIvory, 4.2f, -0.47f, 0.44f, 0.95f, 3},
    {"Limousine", kPink, kIvory, 5.6f, -0.33f, 0.26f, 0.56f, 4},
    {"Estate", kBlue, kSkyBlue, 4.1f, -0.46f, 0.2f, 0.62f, 3},
};

Shape Cabin(const Design& design) {
    const float length = (design.front - design.back) * design.length, height = design.headroom;
    const Vec3 size(kWidth - 0.14f, height, length);
    // One pillar more than there are windows, with the end ones 0.15 inside the cabin. The
    // limousine gets five, 0.75 apart. They are slightly wider than the glass, so they show on its
    // outside.
    const Shape pillar =
        Box({size.x + 0.02f, height, 0.09f}).Row(design.windows + 1, {0, 0, (length - 0.3f) / design.windows});
    const Shape cabin{
        Pane(RoundedBox(size + kUp * 0.2f, 0.14f, 1), false).At(0, -0.1f, 0), pillar.Painted(Glossy(design.roof)),
        RoundedBox({size.x + 0.08f, 0.16f, length + 0.08f}, 0.08f).Painted(Glossy(design.roof)).At(0, height / 2, 0)};
    // Here up is 0 at the cabin's foot and 1 at its roof, where the width shrinks by 12% and the
    // length by 0.6. It counts on the cabin being centred on the origin, so the warp has to come
    // before the move.
    const auto taper = [&](Vec3 p) {
        const float up = p.y / height + 0.5f;
        return p * Vec3(1 - 0.12f * up, 1, 1 - 0.6f / length * up);
    };
    Shape whole = cabin.Warped(taper);
    // Added after the warp, so the roof sign keeps its straight sides.
    if (design.isTaxi)
        whole += RoundedBox({0.55f, 0.2f, 0.22f}, 0.05f, 1).Painted(kLampLight).At(0, height / 2 + 0.15f, 0);
    // Sunk 0.04 below the waist, so that no gap opens above the body.
    return whole.At(0, kWaist + height / 2 - 0.04f, (design.front + design.back) / 2 * design.length);
}

Vehicle Build(const Design& design) {
    const float end = design.length / 2;
    // The arches below are mirrored and then given a half turn, so the rear axle lies as far from
    // the middle as the front one. Wheels placed from this point must do the same.
    const Vec3 wheel(kWidth / 2 - 0.08f, kWheelRadius, end - 0.75f);
    const Shape wheelArch =
        Polygon(Arc({}, kWheelRadius + 0.07f, -5, 185, 6)).Turned(0, -90, 0).At(kWidth / 2 + 0.005f, wheel.y, wheel.z);
    Shape body{
        RoundedBox({kWidth, kWaist - 0.26f, design.length}, 0.24f, 3)
            .Painted(Glossy(design.paint))
            .Creased(0.8f)
            .At(0, kWaist / 2 + 0.13f, 0),
        Cabin(design),
        wheelArch.Painted(kCharcoal).Paired().Around(2),
        Capsule({-0.72f, 0.38f, end}, {0.72f, 0.38f, end}, 0.08f, 6).Painted(kSteel).Around(2),
        Ellipsoid({0.15f, 0.15f, 0.08f}, 8).Painted(kLampLight).At(0.53f, 0.68f, end - 0.02f).Paired(),
        RoundedBox({0.56f, 0.18f, 0.06f}, 0.03f, 1).Painted(kCharcoal).At(0, 0.62f, end),
        Ellipsoid({0.14f, 0.08f, 0.05f}, 6).Painted(Glowing(kCrimson)).At(0.55f, 0.7f, -end).Paired(),
    };
    if (design.isTaxi) {
        // The second row is shifted by half a step and one square down, which makes the chequered
        // pattern.
        const Shape checks = Oblong({0.1f, 0.08f}).Row(7, {0.2f, 0, 0});
        body += (checks + checks.At(0.1f, -0.08f, 0))
                    .Painted(kCharcoal)
                    .Turned(0, -90, 0)
                    .At(kWidth / 2 + 0.005f, 0.69f, 0)
                    .Paired();
    }
    return {design.name, body.Finish(), wheel};
}

}  // namespace

// The span views a static vector that is not changed once built, so it stays valid, in the order
// of the table.
std::span<const Vehicle> Vehicles() {
    static const std::vector<Vehicle> vehicles = [] {
        std::vector<Vehicle> built;
        for (const Design& design : kDesigns) built.push_back(Build(design));
        return built;
    }();
    return vehicles;
}

MeshPtr Wheel() {
    static const MeshPtr mesh = [] {
        // The cap is drawn facing -z, with its bars just in front of the disc. It lies 0.005
        // outside the tyre's face, and a half turn repeats it on the other side, so the same wheel
        // fits left and right.
        const Shape cap{Polygon(Circle(0.21f, 10)).Painted(kIvory),
                        Oblong({0.06f, 0.11f}).Painted(kSlate).At(0, 0.12f, -0.005f).Around(3, kForward)};
        return Shape{Extrusion(Circle(kWheelRadius, 12), 0.24f, 0.05f).Painted(kCharcoal),
                     cap.At(0, 0, -0.125f).Around(2)}
            .Turned(0, 90, 0)
            .Finish();
    }();
    return mesh;
}

}  // namespace art
