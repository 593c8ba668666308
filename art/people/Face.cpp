/*
 * Builds a head from a skull with ears, nose and freckles, and then the features that move. The
 * skull's parts go into the head region, while eyes, lids, mouth, brows, flush and tears are
 * attached to bones, so that an expression can move them without touching the skull. Eye parts are
 * modelled for an eye of radius 1 and stacked in thin shells: white, iris, pupil, glints, then
 * lids and lashes. A figure that is not near gets coarser parts and loses the small ones.
 */
#include "art/people/Face.h"

namespace art {
namespace {

constexpr Color kInk = Rgb(0x24161a);
constexpr Color kRosy = Rgb(0xf0605a);

// An amount of 1 takes 38 percent off green and blue and adds a little red, so the blush suits any
// skin colour.
Color Rosy(Color skin, float amount) { return Lerp(skin, skin * Color{1.04f, 0.62f, 0.62f}, amount); }

// A cap of a sphere round +z, out to an angle from it.
Shape Spot(float radius, float degrees, int sides, int rings = 1) {
    // The arc is spun round +y, and the turn then brings its pole to +z.
    return Lathe(Arc({}, radius, 90 - degrees, 90, rings), sides).Turned(90, 0, 0);
}

// A band of the mouth's disc between two heights, from -1 to 1, that faces +z.
Shape MouthBand(const Figure& figure, float bottom, float top, float width, float z) {
    return Sheet(figure.Fine(12), 1, [=](float u, float v) {
        // The reach falls to 0 at both ends, so each band narrows to a point at the corners of the
        // mouth.
        const float x = std::cos(kPi * u), reach = std::sin(kPi * u);
        return Vec3(x * width * kMouthRadius, Lerp(bottom, top, v) * reach * kMouthRadius, z);
    });
}

void AddEyes(Figure& figure, const Face& face) {
    const float size = face.eyeSize;
    const Shape white = Spot(0.96f * size, 88, figure.Fine(16), figure.isNear ? 3 : 2);
    figure.AddOn(kSocket, white.Graded(Glowing(kWhite, 0.5f), Glowing(Rgb(0xd8dcea), 0.3f)));
    if (!figure.isNear) {
        // A single spot stands in for iris and pupil, in a colour mixed from both.
        figure.AddOn(kEyeball, Spot(1.02f * size, 40, 8, 2).Painted(Lerp(face.eyes, kInk, 0.65f)));
        return;
    }
    // Dark at its rim and under the lid, and bright below, where the light comes out again.
    const Shape iris = Lathe({{0.705, 0.725}, {0.6, 0.82}, {0.36, 0.95}}, 18).Turned(90, 0, 0).PaintedBy([&](Vec3 p) {
        const Color lit = Lerp(face.eyes.Shaded(0.55f), Lerp(face.eyes, kWhite, 0.15f), Ramp(0.5f, -0.5f, p.y));
        // The outermost ring lies at 0.725 and the next at 0.82, so 0.75 picks out the rim. This
        // works because the size is applied later.
        return Glowing(p.z < 0.75f ? face.eyes.Shaded(0.35f) : lit, 0.4f);
    });
    // The pupil's edge is at 1.04 * sin 25 = 0.44, which covers the iris's open middle of 0.36.
    figure.AddOn(kEyeball, (iris + Spot(1.04f, 25, 14).Painted(kInk)).Scaled(size));
    const Shape glints = Spot(1.058f, 10.5f, 9).Turned(-17, 17, 0) + Spot(1.058f, 4.5f, 5).Turned(19, -17, 0);
    figure.AddAlikeOn(kEyeball, glints.Scaled(size).Painted(Glowing(kWhite)));
}

// A line along the lid's edge, at 1.12 just outside the lid's 1.11. Lipstick also makes it thicker
// and, close up, adds two longer lashes at the outer corner.
Shape Lashes(const Figure& figure, const Face& face) {
    Path rim;
    for (const Vec2& point : Arc({}, 1.12f, 12, 168, figure.Fine(10))) rim.push_back({point.x, 0, point.y});
    const float line = face.lipstick ? 0.15f : 0.115f;
    Shape lashes = Tube(rim, {line * 0.6f, line * 1.1f, line, line * 0.85f, line * 0.35f}, 3);
    if (face.lipstick && figure.isNear) {
        for (const float azimuth : {46.f, 68.f}) {
            const Vec3 root = Vec3(SinDegrees(azimuth), 0, CosDegrees(azimuth)) * 1.1f;
            lashes += Tube({root, root + Vec3(0.36, 0.02, 0.36)}, {0.11f, 0.01f}, 3);
        }
    }
    return lashes.Painted(kInk);
}

void AddLids(Figure& figure, const Face& face) {
    // Both reach round behind the eye, into the head, so that no turn uncovers its far side.
    const auto lid = [&](float from, float to, int rows, float roundness) {
        const auto point = [=](float azimuth, float v) {
            // Rows turn about the axis through the corners of the eye, like a visor, so they all
            // meet there. Positive angles go up and over the eye.
            return Euler(-Lerp(from, to, v), 0, 0) * Vec3(SinDegrees(azimuth), 0, CosDegrees(azimuth)) * 1.11f;
        };
        // Shaded flatter than it is, or a shut eye would bulge.
        return Reshaded(Wrap(figure.isNear ? 8 : 6, figure.Fine(rows), point, -90, 90),
                        [=](const Vertex& vertex) { return vertex.normal * Vec3(0.8, roundness, 0) + kForward; });
    };
    const Color shadow = face.lipstick ? Lerp(face.skin, *face.lipstick, 0.13f) : face.skin;
    // The lashes lie at height 0, where the lid's edge is, and are joined to it before it turns,
    // so they follow it down.
    const Shape upper = lid(0, 115, 5, 2.4f).Painted(shadow.Shaded(0.98f)) + Lashes(figure, face);
    figure.AddOn(kUpperLid, upper.Turned(face.sleepiness, 0, 0).Scaled(face.eyeSize));
    // Slightly smaller, the lower lid slips under the upper one where they meet. At 1.11 * 0.99 =
    // 1.10 it still clears the glints at 1.058.
    if (figure.isNear)
        figure.AddOn(kLowerLid, lid(-100, 0, 4, 1.8f).Scaled(face.eyeSize * 0.99f).Painted(Rosy(face.skin, 0.14f)));
}

// Teeth and tongue lie 1 mm in front of the dark opening, or they would flicker against it.
void AddMouth(Figure& figure, const Face& face) {
    const Shape opening = MouthBand(figure, -1, 1, 1, 0).Graded(Rgb(0x501420), Rgb(0x280a10));
    figure.AddBetween(kMouth, kMouthCorners, opening);
    figure.AddBetween(kLips, kLipCorners,
                      opening.Painted(face.lipstick.value_or(Lerp(face.skin, Rgb(0xc8705c), 0.4f))));
    figure.AddBetween(kTeeth, kMouthCorners,
                      MouthBand(figure, 0.35f, 0.95f, 0.86f, 0.001f).Painted(Glowing(kWhite, 0.35f)));
    if (!figure.isNear) return;
    // After the move it spans -0.92 to -0.24 of the mouth's radius, which leaves it inside the
    // opening and below the teeth.
    const Shape tongue = MouthBand(figure, -0.34f, 0.34f, 0.5f, 0.001f).At(0, -0.58f * kMouthRadius, 0);
    figure.AddBetween(kTeeth, kMouthCorners, tongue.Painted(Rgb(0xf07880)));
}

Shape Skull(const Figure& figure, const Face& face) {
    const Shape skull = Wrap(figure.Fine(24), figure.Fine(18), [&](float azimuth, float v) {
        // The columns crowd to the front, where the face is.
        return OnJaw(face, azimuth * (0.62f + 0.38f * std::abs(azimuth) / 180),
                     Lerp(-90.f, 90.f, v * (0.85f + 0.15f * v)));
    });
    return skull.PaintedBy([&](Vec3 p) {
        // Keeps blush and stubble off the back of the head.
        const float front = Ramp(-0.06f, 0.04f, p.z);
        const float cheek = Ramp(0.085f, 0.01f, glm::distance(Vec2(std::abs(p.x), p.y), kCheekAt)) * front;
        Color color = Rosy(face.skin, cheek * (face.lipstick ? 0.55f : 0.35f));
        if (face.stubble) color = Lerp(color, face.hair, 0.3f * Ramp(-0.06f, -0.11f, p.y) * front);
        // Darkens the underside of the jaw by up to 15 percent.
        return Glossy(color.Shaded(Lerp(1.f, 0.85f, Ramp(-0.17f, -0.24f, p.y))), 0.06f);
    });
}

Shape Ears(const Figure& figure, const Face& face) {
    const Contour dish = figure.isNear ? Contour{{0.5, -0.9}, {1, -0.2}, {0.92, 0.4}, {0.62, 0.45}, {0, -0.1}}
                                       : Contour{{0.5, -0.9}, {1, 0}, {0, 0.3}};
    const Shape ear = Lathe(dish, figure.Fine(11)).PaintedBy([&](Vec3 p) {
        // The dish's last point is the one on its axis. Painting it darker and redder gives the
        // ear a hollow.
        return p.x == 0 && p.z == 0 ? Rosy(face.skin, 0.7f).Shaded(0.72f) : Rosy(face.skin, 0.18f);
    });
    // Placed with OnJaw, so that the ears move out with a widened jaw.
    return ear.Scaled(Vec3(0.038, 0.022, 0.05) * face.ears).Turned(90, 32, 0).At(OnJaw(face, 90, -7, 0.012f)).Paired();
}

Shape Nose(const Figure& figure, const Face& face) {
    const Vec3 size = Vec3(0.029, 0.025, 0.03) * face.nose;
    // Drawn up into a bridge between the eyes.
    const Shape nose = Sphere(1, figure.Fine(10)).Warped([&](Vec3 p) {
        // Zero in the lower half, which stays round. At the top it is 1, which moves the point up
        // by 0.45 and back by 0.5 before the size is applied.
        const float bridge = std::max(p.y, 0.f) * std::max(p.y, 0.f);
        return Vec3(p.x * (1 - 0.3f * bridge), p.y + 0.45f * bridge, p.z - 0.5f * bridge) * size;
    });
    const Paint tip = Glossy(Rosy(face.skin, 0.4f), 0.18f);
    return nose.Graded(face.skin, tip, {0, -0.5, 1}).At(OnFace(0, kNoseY, 0.008f));
}

Shape Freckles(const Face& face) {
    Shape freckles;
    for (const Vec2& at : {Vec2(0.075, -0.078), Vec2(0.1, -0.071), Vec2(0.125, -0.074), Vec2(0.108, -0.092)}) {
        // The cap's rim is 0.0055 * cos 70 = 1.9 mm above its centre, so sinking it by 2 mm hides
        // the rim just under the skin.
        freckles += Spot(0.0055f, 70, 5).Turned(FaceTilt(at.x, at.y)).At(OnFace(at.x, at.y, -0.002f));
    }
    return freckles.Paired().Painted(face.skin * Rgb(0xd09a78));
}

}  // namespace

// The skull with the face's own jaw and chin. A jaw of 1 widens the lower front by up to 16
// percent, and a chin of 1 lowers the bottom by up to 3 cm. Whatever sits on the lower head should
// be placed with this instead of OnSkull, or it may sink in or float.
Vec3 OnJaw(const Face& face, float azimuth, float elevation, float lift) {
    Vec3 point = OnSkull(azimuth, elevation, lift);
    point.x *= 1 + 0.16f * face.jaw * Ramp(0.02f, -0.19f, point.y) * Ramp(-0.1f, 0.02f, point.z);
    point.y -= 0.03f * face.chin * Ramp(-0.15f, -0.22f, point.y);
    return point;
}

// Ears of 0 or a nose of zero size leave that part out.
void AddHead(Figure& figure, const Face& face) {
    figure.Add(Region::Head, Skull(figure, face));
    if (face.ears > 0) figure.Add(Region::Head, Ears(figure, face));
    if (face.nose != Vec3()) figure.Add(Region::Head, Nose(figure, face));
    if (face.freckles && figure.isNear) figure.Add(Region::Head, Freckles(face));
    AddFeatures(figure, face);
}

void AddFeatures(Figure& figure, const Face& face) {
    AddEyes(figure, face);
    AddLids(figure, face);
    AddMouth(figure, face);

    const Path arch =
        Curve({{-0.042, -0.003, 0}, {0.004, 0.008, 0.003}, {0.048, -0.008, -0.003}}, figure.isNear ? 3 : 1);
    std::vector radii{0.6f, 1.1f, 1.1f, 1.05f, 0.95f, 0.75f, 0.35f};
    for (float& radius : radii) radius *= 0.011f * face.brows;
    const Shape brow = Tube(arch, radii, figure.Fine(5));
    figure.AddOn(kBrow, brow.Painted(face.hair.Shaded(0.72f)));
    if (!figure.isNear) return;

    // A shallow cap of a large sphere, moved back until its middle is 4 mm in front of the origin
    // and its rim 2 mm behind. A wide jaw pushes it up to 5 mm further out, or the cheek would
    // swallow it.
    const Shape flush = Spot(0.2f, 14, 10, 2).At(0, 0, -0.196f + 0.005f * std::max(face.jaw, 0.f)).Scaled({1, 0.68, 1});
    figure.AddOn(kFlush, flush.Graded(Rosy(face.skin, 0.35f), Lerp(Rosy(face.skin, 1), kRosy, 0.6f), kForward));
    // Hangs from its origin, where it narrows to a point.
    const Shape drop = Lathe({{0, -0.075}, {0.014, -0.066}, {0.015, -0.05}, {0, 0}}, 5);
    figure.AddOn(kTears, drop.Painted({Rgb(0x8fd8ff), 1, 0.5f}));
}

}  // namespace art
