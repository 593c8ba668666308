#include "art/people/Hair.h"

namespace art {
namespace {

constexpr float kSheen = 0.22f;

Paint Shade(Color color, float factor) { return Glossy(color.Shaded(factor), kSheen); }

// Lighter towards the crown, as if the sky shone on it.
Shape Dyed(const Shape& hair, Color color, float tone = 1) {
    return hair.PaintedBy([=](Vec3 p) { return Shade(color, tone * Lerp(0.8f, 1.08f, Ramp(-0.25f, 0.28f, p.y))); });
}

float ElevationAt(const Hairline& hairline, float azimuth) {
    const float place = std::min(std::abs(azimuth) / 15, 11.999f);
    return Lerp(hairline[place], hairline[place + 1], glm::fract(place));
}

// Thin at the root, full at a third and pointed at the tip.
float Taper(float along) { return std::sin(kPi * std::pow(Lerp(0.05f, 0.995f, along), 0.8f)); }

}  // namespace

void AddScalp(Figure& figure, Color color, const Hairline& hairline, float thickness, float crown) {
    const int rows = figure.Fine(6);
    const Shape scalp = Wrap(figure.Fine(24), rows, [&](float azimuth, float v) {
        // The first row rises out of the skin, and the others climb to the crown.
        const float rise = std::min(v * rows, 1.f), climb = std::max(0.f, (v * rows - 1) / (rows - 1));
        const float elevation = Lerp(ElevationAt(hairline, azimuth) + 4 * rise, 90.f, climb);
        const float full = thickness + crown * Ramp(10, 70, elevation) + (figure.isNear ? 0 : 0.012f);
        return OnSkull(azimuth, elevation, Lerp(-0.006f, full, rise));
    });
    figure.Add(Region::Head, Dyed(scalp, color, 0.93f));
}

void AddLock(Figure& figure, Color color, std::initializer_list<OnScalp> path, float width, float thickness) {
    Path angles;
    for (const OnScalp& point : path) angles.push_back({point.azimuth, point.elevation, point.lift});
    Path spine = Curve(angles, 6);
    for (Vec3& point : spine) point = OnSkull(point.x, point.y, point.z);
    const Shape lock = Sheet(figure.isNear ? 5 : 3, figure.Fine(6), [&](float u, float v) {
        const float place = std::min(v, 0.9999f) * (spine.size() - 1);
        const Vec3 from = spine[place], to = spine[place + 1], centre = Lerp(from, to, glm::fract(place));
        const Vec3 side = glm::normalize(glm::cross(to - from, centre)),
                   out = glm::normalize(glm::cross(side, to - from));
        return centre +
               (side * std::sin(2 * kPi * u) * width * -1.f - out * std::cos(2 * kPi * u) * thickness) * Taper(v);
    });
    figure.Add(Region::Head, Dyed(lock, color));
}

void AddCurtain(Figure& figure, Color color, float drop, float flare) {
    const auto hang = [&](float azimuth, float v, float lift) {
        const float edge = Ramp(52, 75, std::min(azimuth, 360 - azimuth)), fall = std::max(0.f, 1 - v / 0.6f);
        const float strand = figure.isNear ? CosDegrees((azimuth - 180) * 360 / 25.6f) : 0;
        const float swing = flare * fall + (0.006f * strand - 0.05f * Ramp(0.7f, 1, fall)) * fall;
        const Vec3 point = OnSkull(azimuth, std::max(0.f, v - 0.6f) * 150, lift * Lerp(0.1f, 1.f, edge) + swing);
        return point - kUp * fall * (drop * Lerp(0.8f, 1.f, edge) + 0.008f * strand);
    };
    const Shape outside = Wrap(
        figure.Fine(20), figure.Fine(8), [&](float a, float v) { return hang(a, v, 0.04f); }, 52, 308);
    const Shape inside = Wrap(
        figure.Fine(20), figure.Fine(4), [&](float a, float v) { return hang(a, v * 0.5f, 0.04f); }, 52, 308);
    figure.Add(Region::Head, Dyed(outside, color) + inside.InsideOut().Painted(color.Shaded(0.6f)));
}

void AddFringe(Figure& figure, Color color, float tipElevation, float sweep) {
    for (const float azimuth : {-44.f, -22.f, 0.f, 22.f, 44.f}) {
        const float tip = tipElevation - azimuth * azimuth / 170;
        AddLock(figure, color,
                {{azimuth * 0.6f - sweep, 78, 0.02},
                 {azimuth, Lerp(tip, 78.f, 0.4f), 0.032},
                 {azimuth * 1.1f + sweep, tip, 0.012}},
                0.056f, 0.02f);
    }
}

void AddCurls(Figure& figure, Color color, const Hairline& hairline, float size, float lift, int count) {
    AddScalp(figure, color.Shaded(0.85f), hairline, lift + (figure.isNear ? 0 : size * 0.5f));
    if (!figure.isNear) return;
    const Shape curl = Lathe(Arc({}, size, -35, 90, 3), 6);
    // A spiral that turns by the golden angle covers a sphere evenly.
    for (int i = 0; i < count; ++i) {
        const float azimuth = std::fmod(i * 137.5f, 360.f) - 180;
        const float elevation = glm::degrees(std::asin(1 - 1.6f * (i + 0.5f) / count));
        if (elevation < ElevationAt(hairline, azimuth) + size * 90) continue;
        const Vec3 centre = OnSkull(azimuth, elevation, lift - size * 0.3f);
        const Shape placed = curl.Creased(0.72f).Turned(Quat(kUp, glm::normalize(centre))).At(centre);
        figure.Add(Region::Head, placed.Graded(color.Shaded(0.8f), color.Shaded(1.12f), centre));
    }
}

Shape Tail(const Figure& figure, Color color, const Path& path, float radius) {
    const std::vector<float> radii{radius * 0.45f, radius * 0.95f, radius,
                                   radius * 0.8f,  radius * 0.5f,  radius * 0.05f};
    return Dyed(Tube(Curve(path, figure.isNear ? 3 : 1), radii, figure.Fine(8)), color, 1.08f);
}

Shape Bun(const Figure& figure, Color color, Vec3 radii) {
    return Ellipsoid(radii, figure.Fine(11)).Graded(Shade(color, 0.8f), Shade(color, 1.1f));
}

void AddMoustache(Figure& figure, Color color, float width, float curl) {
    const Path half{OnFace(0.003f, -0.086f, 0.014f), OnFace(width * 0.45f, -0.097f, 0.014f),
                    OnFace(width * 0.8f, -0.099f + curl * 0.3f, 0.012f), OnFace(width, -0.102f + curl, 0.012f)};
    const Shape wing = Tube(Curve(half, figure.isNear ? 2 : 1), {0.012f, 0.019f, 0.013f, 0.003f}, figure.Fine(6));
    figure.Add(Region::Head, wing.Paired().Painted(Shade(color, 0.92f)));
}

void AddBeard(Figure& figure, const Face& face, float fromAzimuth, float length) {
    const int rows = figure.Fine(5);
    const auto point = [&](float azimuth, float v) {
        const float side = std::abs(azimuth), top = Lerp(-46.f, -24.f, Ramp(12, 42, side)) + 26 * Ramp(52, 84, side);
        const float fullness = std::min((1 - v) * rows, 1.f) * Ramp(fromAzimuth, fromAzimuth - 14, side);
        const float elevation = Lerp(-84.f, top, std::min(1.f, v * (rows - 0.4f * v) / (rows - 1) * 0.88f));
        const float hang = length * Ramp(70, 0, side) * Ramp(-42, -68, elevation) * fullness;
        return OnJaw(face, azimuth, elevation, Lerp(-0.004f, 0.022f, fullness)) + Vec3(0, -hang, hang * 0.6f);
    };
    const Shape beard = Wrap(figure.Fine(16), rows, point, -fromAzimuth, fromAzimuth);
    figure.Add(Region::Head, beard.Graded(Shade(face.hair, 0.85f), Shade(face.hair, 1)));
}

Shape Hat(const Figure& figure, const Outline& profile, Paint paint) {
    return Lathe(profile, figure.Fine(18)).Painted(paint);
}

Shape Peak(const Figure& figure, float length, Paint paint) {
    const Shape peak =
        Ellipsoid({0.175, 0.014, length}, figure.Fine(12)).Warped([](Vec3 p) { return p - kUp * p.x * p.x * 0.9f; });
    return peak.Turned(8, 0, 0).At(0, 0.016f, 0.17f).Painted(paint);
}

void Wear(Figure& figure, const Shape& hat, float roll) {
    figure.Add(Region::Head, hat.Scaled({1, 1, 0.96}).At(0, 0.105f, 0).Turned(-13, 0, roll));
}

}  // namespace art
