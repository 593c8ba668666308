/*
 * Models the hotel's doorway, canopy, lobby, and the moving door's frame and glass. Parts are
 * built in a wall's own space, with the door at the origin, the street towards -z and the lobby
 * towards +z. The entrance and lobby are then carried into the world by AtTheDoor, while the door
 * wing and its pane stay in their own space for the caller to place. Each public function builds
 * its mesh on the first call and returns that same mesh from then on.
 */
#include "art/place/Hotel.h"
#include "art/place/Lettering.h"
#include "art/place/Palette.h"
#include "art/place/Plan.h"

#include "art/place/Trimmings.h"

namespace art {
namespace {

using namespace palette;
using namespace plan;

// Width, height of the fascia, and depth out from the wall.
constexpr Vec3 kCanopy{4.2f, 0.42f, 3.2f};
// Each wing is 0.01 short of half the doorway, which leaves a little play when the two are closed.
constexpr float kCanopyHeight = 3.15f, kWingWidth = kDoorWidth / 2 - 0.01f;
constexpr Paint kGoldLeaf{Rgb(0xffcf4d), 0.8f, 0.55f};

// From a wall's own space, with the door at its origin, into the world.
MeshPtr AtTheDoor(const Shape& shape) { return shape.Turned(0, 90, 0).At(kHotelFront, 0, kDoorZ).Finish(); }

// A six-sided cone whose tip is turned towards -z, the side that signs and fascias show.
Shape Bulb() { return Lathe({{0.04f, 0}, {0, 0.05f}}, 6).Turned(-90, 0, 0).Painted(kLampLight); }

// It stands on the canopy's side, where it faces the desk.
Shape Sign() {
    // Traces the outline from the right end of the arch over to the left, then down, along the
    // bottom and back up. The arch ends at about x = 1.2, so short level shoulders join it to the
    // sides at 1.38. A margin grows it all round, which gives frame and face the same shape.
    const auto crested = [](float margin) {
        Contour outline = Arc({0, -0.28f}, 1.62f + margin, 42, 138, 10);
        const float half = 1.38f + margin;
        outline.insert(outline.end(),
                       {{-half, outline.back().y}, {-half, -margin}, {half, -margin}, {half, outline.front().y}});
        return outline;
    };
    Shape sign{
        Extrusion(crested(0.08f), 0.12f, 0.02f).Painted(kBrass),
        Polygon(crested(0)).Graded(Glowing(Rgb(0x083c48), 0.5f), Glowing(Rgb(0x0f6670), 0.5f)).At(0, 0, -0.065f),
        Shape{Lettering("HOTEL", 0.25f).At(0, 0.85f, 0),
              Lettering("TOLLMERE", 0.335f).Scaled({1, 1.15f, 1}).At(0, 0.34f, 0),
              Extrusion(Star(5, 0.075f, 0.035f), 0.03f).Row(5, {0.17f, 0, 0}).At(0, 1.16f, 0)}
            .Painted(kGoldLeaf)
            .At(0, 0, -0.08f),
    };
    // Radius 1.66 is midway between the face's 1.62 and the frame's 1.70, so the bulbs run along
    // the brass border.
    for (const Vec2& place : Arc({0, -0.28f}, 1.66f, 44, 136, 12)) sign += Bulb().At({place, -0.07f});
    // Lifts the frame's lower margin of 0.08 up to zero, so the sign stands on whatever height it
    // is given.
    return sign.At(0, 0.08f, 0);
}

Shape Canopy() {
    const auto fascia = [](float width) {
        return Shape{Panel({width, kCanopy.y}, 0).Graded(kTeal, kTeal.Shaded(1.15f)),
                     Ledge({width + 0.08f, 0.05f, 0.04f})
                         .Painted(kBrass)
                         .Row(2, {0, kCanopy.y - 0.03f, 0})
                         .At(0, kCanopy.y / 2 - 0.02f, 0),
                     Valance(width, int(width / 0.5f) * 2 + 1, kCrimson, kIvory)};
    };
    const Shape side = fascia(kCanopy.z) + Bulb().Row(12, {0.255f, 0, 0}).At(0, kCanopy.y / 2, -0.02f);
    // Here y holds a depth along z: the corner is at x = 2.1, z = -3.2, and half of y is the
    // middle of the canopy.
    const Vec2 corner(kCanopy.x / 2, -kCanopy.z);
    const Shape downlight = Dome(0.13f, 8).Scaled({1, -0.5f, 1}).Painted(kLampLight) +
                            Cylinder(0.17f, 0.02f, 8).Painted(kBrass).At(0, -0.02f, 0);
    return {
        (fascia(kCanopy.x) +
         Lettering("TOLLMERE", 0.23f).Scaled({1.3f, 1, 1}).Painted(kGoldLeaf).At(0, kCanopy.y / 2, -0.02f))
            .At(0, 0, -kCanopy.z),
        side.Turned(0, -90, 0).At(corner.x, 0, corner.y / 2).Paired(),
        Floor(corner, {-corner.x, 0}, kCanopy.y).Painted(kDeepTeal),
        Floor(corner, {-corner.x, 0})
            .InsideOut()
            .Graded(Glowing(Rgb(0xffe6b8), 0.7f), Glowing(Rgb(0xffc478), 0.7f), kForward),
        downlight.Row(3, {1.3f, 0, 0}).Row(2, {0, 0, 1.3f}).At(0, 0, corner.y / 2),
        Tube({{1.7f, kCanopy.y, 0.4f - kCanopy.z}, {1.7f, 2.1f, 0}}, 0.025f, 5).Painted(kBrass).Paired(),
        Sign().Scaled(0.95f).Turned(0, -90, 0).At(corner.x - 0.06f, kCanopy.y, corner.y / 2 - 0.2f),
    };
}

Shape Portal() {
    const Shape lantern{Lathe({{0, -0.2f}, {0.08f, -0.16f}, {0.13f, 0.12f}}, 6).Painted(kLampLight),
                        Cone(0.17f, 0, 0.14f, 6).Painted(kBrass).At(0, 0.12f, 0),
                        Tube({{0, -0.2f, 0}, {0, -0.3f, 0.08f}, {0, -0.25f, 0.2f}}, 0.02f, 4).Painted(kBrass)};
    // The lintel is as wide as the doorway plus both 0.1 jambs. Centred at 0.075 with a depth of
    // 0.35, it spans -0.1 to 0.25, just as they do.
    return {Block({kDoorWidth / 2, 0, -0.1f}, {kDoorWidth / 2 + 0.1f, kDoorHeight, 0.25f}).Painted(kBrass).Paired(),
            Box({kDoorWidth + 0.2f, 0.14f, 0.35f}).Painted(kBrass).At(0, kDoorHeight + 0.07f, 0.075f),
            lantern.At(1.5f, 2.35f, -0.34f).Paired()};
}

// The lobby is lit by its own lamps, not by the sun.
Paint Lamplit(Color color) { return Glowing(color * Rgb(0xffe8c8), 0.85f); }

// Pictures and lamps keep a spacing of 2.6 whatever the width: pictures at 1.3 either side of the
// middle, lamps at the middle and 2.6 out. A wall needs to be over 5.5 wide to hold them all. Its
// height of 3.4 must match the lobby's ceiling.
Shape LobbyWall(float width) {
    const Shape picture{Panel({1.2f, 0.9f}, 0.03f).Painted(Lamplit(kBrass.color)),
                        Panel({1.04f, 0.74f}, 0.04f).Graded(Lamplit(kCoral), Lamplit(kSkyBlue)).At(0, 0.08f, 0),
                        Polygon({{-0.52f, 0.08f}, {-0.2f, 0.55f}, {0.05f, 0.28f}, {0.25f, 0.42f}, {0.52f, 0.08f}})
                            .Painted(Lamplit(kDeepTeal))
                            .At(0, 0, -0.05f)};
    return {Panel({width, 3.4f}, 0).Graded(Lamplit(Rgb(0xf08a48)), Lamplit(Rgb(0xffd690))),
            Panel({width, 1}, 0.02f).Graded(Lamplit(kWalnut), Lamplit(kHoney)),
            picture.Row(2, {2.6f, 0, 0}).At(0, 1.45f, 0),
            Sphere(0.16f, 8).Painted(Glowing(kWhite)).Row(3, {2.6f, 0, 0}).At(0, 2.2f, -0.15f)};
}

// The back is at +z, so the seat faces -z like the walls, and the same quarter turn sets both
// against the lobby's side.
Shape Sofa() {
    return Shape{RoundedBox({1.7f, 0.45f, 0.7f}, 0.12f, 1).At(0, 0.25f, 0),
                 RoundedBox({1.7f, 0.9f, 0.25f}, 0.12f, 1).At(0, 0.5f, 0.3f),
                 RoundedBox({0.25f, 0.65f, 0.75f}, 0.12f, 1).At(0.85f, 0.35f, 0).Paired()}
        .Graded(Lamplit(kDeepTeal), Lamplit(kTeal.Shaded(1.2f)));
}

}  // namespace

MeshPtr HotelEntrance() {
    static const MeshPtr mesh = AtTheDoor(Portal() + Canopy().At(0, kCanopyHeight, 0));
    return mesh;
}

MeshPtr HotelLobby() {
    static const MeshPtr mesh = [] {
        // One sheet serves twice: as the floor, and turned inside out at 3.4 as a ceiling seen
        // from below. The carpet lies 0.01 higher to keep the two surfaces from flickering through
        // each other.
        const Shape floor = Floor({-kLobbyWidth / 2, 0}, {kLobbyWidth / 2, kLobbyDepth});
        return AtTheDoor({
            floor.Painted(Lamplit(kSand)),
            floor.InsideOut().Painted(Lamplit(kIvory)).At(0, 3.4f, 0),
            Floor({-0.86f, 0}, {0.86f, kLobbyDepth}, 0.01f).Painted(Lamplit(kCrimson.Shaded(0.9f))),
            LobbyWall(kLobbyWidth).At(0, 0, kLobbyDepth),
            LobbyWall(kLobbyDepth).Turned(0, 90, 0).At(kLobbyWidth / 2, 0, kLobbyDepth / 2 + 0.02f).Paired(),
            Sofa().Turned(0, 90, 0).At(kLobbyWidth / 2 - 0.5f, 0, 2.2f).Paired(),
        });
    }();
    return mesh;
}

// Posts 0.09 deep are spaced so that their outer faces span exactly kWingWidth. The final shift
// puts one edge at z = 0, where a turn about the origin acts as a hinge. Mirroring the handle
// across x gives one on each face.
MeshPtr DoorWing() {
    static const MeshPtr mesh =
        Shape{
            Box({0.07f, kDoorHeight, 0.09f}).Row(2, {0, 0, kWingWidth - 0.09f}).At(0, kDoorHeight / 2, 0),
            Box({0.06f, 0.3f, kWingWidth - 0.1f}).At(0, 0.15f, 0),
            Box({0.06f, 0.1f, kWingWidth - 0.1f}).At(0, kDoorHeight - 0.05f, 0),
            Torus(0.22f, 0.018f, 14, 4).Turned(0, 0, 90).At(0, 1.75f, 0),
            Extrusion(Star(5, 0.15f, 0.07f), 0.02f).Turned(0, 90, 0).At(0, 1.75f, 0),
            Tube({{0, 0.85f, 0}, {0.11f, 0.9f, 0}, {0.11f, 1.4f, 0}, {0, 1.45f, 0}}, 0.022f, 5)
                .At(0, 0, kWingWidth / 2 - 0.07f)
                .Paired(),
        }
            .Painted({kBrass.color, 0.9f, 0.3f})
            .At(0, 0, kWingWidth / 2)
            .Finish();
    return mesh;
}

// Takes the same quarter turn and shift as the wing's frame, so one placement fits both. The glass
// is a single sheet and has to be two-sided to show from the street and from the lobby.
MeshPtr DoorPane() {
    static const MeshPtr mesh = Panel({kWingWidth, kDoorHeight}, 0)
                                    .Graded({kTeal.WithAlpha(0.34f), 0.3f, 0.9f}, {Rgb(0xa8e8f4, 0.2f), 0.3f, 0.9f})
                                    .TwoSided()
                                    .Turned(0, 90, 0)
                                    .At(0, 0, kWingWidth / 2)
                                    .Finish();
    return mesh;
}

}  // namespace art
