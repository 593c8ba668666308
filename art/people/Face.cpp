#include "art/people/Face.h"

namespace art {
namespace {

constexpr Color kInk = Rgb(0x24161a);
constexpr Color kRosy = Rgb(0xf0605a);

Color Rosy(Color skin, float amount) { return Lerp(skin, skin * Color{1.04f, 0.62f, 0.62f}, amount); }

// A cap of a sphere round +z, out to an angle from it.
Shape Spot(float radius, float degrees, int sides, int rings = 1) {
    return Lathe(Arc({}, radius, 90 - degrees, 90, rings), sides).Turned(90, 0, 0);
}

// A band of the mouth's disc between two heights, from -1 to 1, that faces +z.
Shape MouthBand(const Figure& figure, float bottom, float top, float width, float z) {
    return Sheet(figure.Fine(10), 1, [=](float u, float v) {
        const float x = std::cos(kPi * u), reach = std::sin(kPi * u);
        return Vec3(x * width * kMouthRadius, Lerp(bottom, top, v) * reach * kMouthRadius, z);
    });
}

void AddEyes(Figure& figure, const Face& face) {
    const int sides = figure.Fine(14);
    figure.AddOn(
        kSocket,
        Spot(0.97f, 88, sides, figure.isNear ? 3 : 2).Graded(Glowing(kWhite, 0.35f), Glowing(Rgb(0xd8dcea), 0.2f)));
    if (!figure.isNear) {
        figure.AddOn(kEyeball, Spot(1.03f, 38, 6).Painted(Lerp(face.eyes, kInk, 0.7f)));
        return;
    }
    const Shape iris = Spot(1.01f, 39, sides, 2).PaintedBy([&](Vec3 p) {
        return Glowing(p.z < 0.85f ? face.eyes.Shaded(0.45f) : Lerp(face.eyes, kWhite, p.y < 0 ? 0.2f : 0), 0.25f);
    });
    figure.AddOn(kEyeball, iris + Spot(1.035f, 21, 10).Painted(kInk));
    figure.AddAlikeOn(kEyeball, Spot(1.055f, 10, 7).Turned(-17, 16, 0).Painted(Glowing(kWhite)));
}

void AddLids(Figure& figure, const Face& face) {
    // Both reach round behind the eye, into the head, so that no turn uncovers its far side.
    const auto lid = [&](float radius, float from, float to, int rows) {
        return Wrap(
            figure.Fine(8), figure.isNear ? rows : 2,
            [=](float azimuth, float v) {
                return Euler(-Lerp(from, to, v), 0, 0) * Vec3(SinDegrees(azimuth), 0, CosDegrees(azimuth)) * radius;
            },
            -90, 90);
    };
    const Color shadow = face.lipstick ? Lerp(face.skin, *face.lipstick, 0.2f) : Rosy(face.skin, 0.15f);
    Path rim;
    for (const Vec2& point : Arc({}, 1.11f, 0, 180, figure.Fine(8))) rim.push_back({point.x, 0, point.y});
    const float line = face.lipstick ? 0.15f : 0.095f;
    Shape lashes = Tube(rim, {line, line, line * 0.9f, line * 0.4f}, 3);
    if (face.lipstick && figure.isNear) {
        for (const float azimuth : {48.f, 70.f}) {
            const Vec3 root = Vec3(SinDegrees(azimuth), 0, CosDegrees(azimuth)) * 1.1f;
            lashes += Tube({root, root + Vec3(0.36, 0.02, 0.42)}, {0.11f, 0.01f}, 3);
        }
    }
    const Shape upper = lid(1.11f, 0, 115, 4).Painted(shadow.Shaded(0.95f)) + lashes.Painted(kInk);
    figure.AddOn(kUpperLid, upper.Turned(face.sleepiness, 0, 0));
    if (figure.isNear) figure.AddOn(kLowerLid, lid(1.09f, -110, 0, 4).Painted(face.skin));
}

void AddMouth(Figure& figure, const Face& face) {
    const Shape opening = MouthBand(figure, -1, 1, 1, 0).Graded(Rgb(0x701f2a), Rgb(0x3a1016));
    figure.AddBetween(kMouth, kMouthCorners, opening);
    figure.AddBetween(kLips, kLipCorners, opening.Painted(face.lipstick.value_or(Rosy(face.skin, 0.5f).Shaded(0.88f))));
    figure.AddBetween(kTeeth, kMouthCorners,
                      MouthBand(figure, 0.35f, 0.95f, 0.86f, 0.0015f).Painted(Glowing(kWhite, 0.35f)));
    if (!figure.isNear) return;
    const Shape tongue = MouthBand(figure, -0.34f, 0.34f, 0.5f, 0.0015f).At(0, -0.58f * kMouthRadius, 0);
    figure.AddBetween(kTeeth, kMouthCorners, tongue.Painted(Rgb(0xf07880)));
}

Shape Skull(const Figure& figure, const Face& face) {
    const Shape skull = Wrap(figure.Fine(22), figure.Fine(14), [&](float azimuth, float v) {
        // The columns crowd to the front, where the face is.
        return OnJaw(face, azimuth * (0.62f + 0.38f * std::abs(azimuth) / 180), Lerp(-90.f, 90.f, v));
    });
    return skull.PaintedBy([&](Vec3 p) {
        const float front = Ramp(-0.06f, 0.04f, p.z);
        const float cheek = Ramp(0.085f, 0.01f, glm::distance(Vec2(std::abs(p.x), p.y), kCheekAt)) * front;
        Color color = Rosy(face.skin, cheek * (face.lipstick ? 0.55f : 0.35f));
        if (face.stubble) color = Lerp(color, face.hair, 0.3f * Ramp(-0.06f, -0.11f, p.y) * front);
        return Glossy(color.Shaded(Lerp(1.f, 0.85f, Ramp(-0.17f, -0.24f, p.y))), 0.06f);
    });
}

Shape Ears(const Figure& figure, const Face& face) {
    const Outline dish = figure.isNear ? Outline{{0.5, -0.9}, {1, -0.2}, {0.92, 0.4}, {0.62, 0.45}, {0, -0.1}}
                                       : Outline{{0.5, -0.9}, {1, 0}, {0, 0.3}};
    const Shape ear = Lathe(dish, figure.Fine(9)).PaintedBy([&](Vec3 p) {
        return p.x == 0 && p.z == 0 ? Rosy(face.skin, 0.7f).Shaded(0.72f) : Rosy(face.skin, 0.18f);
    });
    return ear.Scaled(Vec3(0.038, 0.022, 0.05) * face.ears).Turned(90, 32, 0).At(OnJaw(face, 90, -7, 0.012f)).Paired();
}

Shape Nose(const Figure& figure, const Face& face) {
    const Vec3 size = Vec3(0.029, 0.025, 0.03) * face.nose;
    // Drawn up into a bridge between the eyes.
    const Shape nose = Sphere(1, figure.Fine(10)).Warped([&](Vec3 p) {
        const float bridge = std::max(p.y, 0.f) * std::max(p.y, 0.f);
        return Vec3(p.x * (1 - 0.3f * bridge), p.y + 0.45f * bridge, p.z - 0.5f * bridge) * size;
    });
    const Paint tip = Glossy(Rosy(face.skin, 0.4f), 0.18f);
    return nose.Graded(face.skin, tip, {0, -0.5, 1}).At(OnFace(0, kNoseY, 0.008f));
}

Shape Freckles(const Face& face) {
    Shape freckles;
    for (const Vec2& at : {Vec2(0.075, -0.078), Vec2(0.1, -0.071), Vec2(0.125, -0.074), Vec2(0.108, -0.092)}) {
        freckles += Spot(0.0055f, 70, 5).Turned(FaceTilt(at.x, at.y)).At(OnFace(at.x, at.y, -0.002f));
    }
    return freckles.Paired().Painted(face.skin * Rgb(0xd09a78));
}

}  // namespace

Vec3 OnJaw(const Face& face, float azimuth, float elevation, float lift) {
    Vec3 point = OnSkull(azimuth, elevation, lift);
    point.x *= 1 + 0.16f * face.jaw * Ramp(0.02f, -0.19f, point.y);
    point.y -= 0.03f * face.chin * Ramp(-0.15f, -0.22f, point.y);
    return point;
}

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
        Curve({{-0.042, -0.003, 0}, {0.004, 0.008, 0.003}, {0.048, -0.008, -0.003}}, figure.isNear ? 2 : 1);
    const float thickness = 0.011f * face.brows;
    const Shape brow = Tube(arch, {thickness * 0.9f, thickness * 1.1f, thickness, thickness * 0.5f}, figure.Fine(5));
    figure.AddOn(kBrow, brow.Painted(face.hair.Shaded(0.72f)));
    if (!figure.isNear) return;

    const Shape flush = Spot(0.2f, 13, 10).At(0, 0, -0.197f).Scaled({1, 0.66, 1});
    figure.AddOn(kFlush, flush.Graded(Lerp(face.skin, kRosy, 0.55f), kRosy, kForward));
    const Shape drop = Lathe({{0, -0.075}, {0.014, -0.066}, {0.015, -0.05}, {0, 0}}, 5);
    figure.AddOn(kTears, drop.Painted({Rgb(0x8fd8ff), 1, 0.5f}));
}

}  // namespace art
