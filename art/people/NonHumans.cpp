/*
 * Builds whole figures that aren't human, an alien and a robot. Each function adds a body and a
 * face in its own colours, then models the extra parts round the head's centre and attaches them.
 * The functions are listed by name as garments, which NonHumanLooks() hands out.
 */
#include "art/people/Body.h"
#include "art/people/Face.h"
#include "art/people/Wardrobe.h"

namespace art {
namespace {

void Alien(Figure& figure) {
    constexpr Face kFace{.skin = Rgb(0x7edc54),
                         .hair = Rgb(0x4aa83c),
                         .eyes = Rgb(0xb040e0),
                         .jaw = -1.3,
                         .chin = 0.6,
                         .nose = {},
                         .eyeSize = 1.1,
                         .ears = 0};
    AddBody(figure, kFace.skin);
    AddHead(figure, kFace);

    // The stalk thins from 0.02 to 0.01, and its end lies about 0.014 from the bulb's centre, well
    // inside the bulb's radius of 0.04, so no gap shows.
    const Shape stalk = Tube(Curve({{0.08, 0.18, 0}, {0.11, 0.29, 0.01}, {0.18, 0.36, 0.03}}, figure.Fine(3)),
                             {0.02f, 0.01f}, figure.Fine(6));
    const Shape bulb = Sphere(0.04f, figure.Fine(9)).At(0.19f, 0.37f, 0.03f).Painted(Glowing(Rgb(0xff7ad0), 0.7f));
    // The profile ends on the axis at 0.08, below the rim at 0.11, which leaves the bell hollow.
    // The turn of -78 lays its axis out sideways.
    const Shape trumpet = Lathe({{0.018, 0}, {0.022, 0.06}, {0.055, 0.11}, {0, 0.08}}, figure.Fine(9))
                              .Turned(0, -15, -78)
                              .At(0.19f, 0, 0);
    figure.Add(Region::Head,
               Shape{stalk.Painted(kFace.skin), bulb, trumpet.Graded(kFace.skin, kFace.hair, kRight)}.Paired());

    // White, iris and pupil reach 0.02, 0.024 and 0.027 forwards, each just in front of the last
    // so that none is buried. The turn of -25 tips the eye up with the slope of the forehead.
    const Shape thirdEye{
        Ellipsoid({0.044, 0.044, 0.02}, figure.Fine(10)).Painted(Glowing(kWhite, 0.3f)),
        Ellipsoid({0.024, 0.024, 0.008}, figure.Fine(8)).At(0, -0.005f, 0.016f).Painted(kFace.eyes),
        Ellipsoid({0.012, 0.012, 0.005}, figure.Fine(6)).At(0, -0.006f, 0.022f).Painted(Rgb(0x24161a))};
    figure.Add(Region::Head, thirdEye.Turned(-25, 0, 0).At(OnFace(0, 0.125f, 0.002f)));
}

// Its face is the screen of an old television.
void Robot(Figure& figure) {
    constexpr Color kPhosphor = Rgb(0x40f0ff);
    constexpr Face kFace{.skin = Rgb(0x1c3048),
                         .hair = kPhosphor,
                         .eyes = kPhosphor,
                         .jaw = 0.5,
                         .nose = {},
                         .ears = 0,
                         .lipstick = kPhosphor};
    const Paint steel = Glossy(Rgb(0xb4c4d4)), brass = Glossy(Rgb(0xffc845));
    AddBody(figure, steel);
    // Only the features are added, not a head, because the box below takes its place.
    AddFeatures(figure, kFace);

    // Follows the face where that bulges forwards, to lie behind the features, and is flat at
    // 0.125 elsewhere. It spans 0.2 to either side, and from -0.2 to 0.18 in height.
    const Shape screen = Sheet(figure.Fine(10), figure.Fine(10), [](float u, float v) {
        const Vec2 at(0.2f - 0.4f * u, 0.38f * v - 0.2f);
        return Vec3(at, std::max(OnFace(at.x, at.y).z, 0.125f));
    });
    Path bezel;
    // Lowered by 0.01 to match the screen's middle, the frame runs 0.005 outside the screen's
    // edge, and its thickness covers that edge.
    for (const Vec2& point : RoundedRectangle({0.41, 0.39}, 0.06f, figure.Fine(3)))
        bezel.push_back({point.x, point.y - 0.01f, 0.125});
    // Repeating the first point closes the loop.
    bezel.push_back(bezel[0]);
    const Shape bolt = Cylinder(0.06f, 0.045f, 6).Painted(brass) + Cylinder(0.026f, 0.08f, 6).Painted(steel);
    // The box is 0.3 deep about z = -0.03, so its front is at 0.12, just behind the screen. The
    // final offset turns positions about the head's centre into positions measured from the neck.
    figure.AddOn(
        kHead, Shape{screen.Painted(Glossy(kFace.skin, 0.3f)), Tube(bezel, 0.024f, figure.Fine(6)).Painted(steel),
                     RoundedBox({0.47, 0.45, 0.3}, 0.06f, figure.isNear ? 2 : 1).At(0, -0.005f, -0.03f).Painted(steel),
                     bolt.Faceted().Turned(0, 0, -90).At(0.23f, 0, -0.03f).Paired(),
                     Cylinder(0.01f, 0.14f, 5).At(0, 0.21f, -0.03f).Painted(brass),
                     Sphere(0.038f, figure.Fine(9)).At(0, 0.36f, -0.03f).Painted(Glowing(Rgb(0xff4a3a)))}
                   .At(kHeadCentre - kUp * kNeckY));
}

constexpr Garment kLooks[] = {{"Alien", Alien}, {"Robot", Robot}};

}  // namespace

std::span<const Garment> NonHumanLooks() { return kLooks; }

}  // namespace art
