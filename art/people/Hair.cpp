/*
 * Shapes hair, beards and hats around the skull. Most places are given as azimuth and elevation in
 * degrees, with 0 at the front, and a lift off the skin, which OnSkull or OnJaw turns into points
 * about the head's centre. The pieces are shaded and dyed there and then added to the head's
 * region, which also fattens them with it. Tails, buns, hats and peaks are returned instead, for
 * the caller to place and add.
 */
#include "art/people/Hair.h"

namespace art {
namespace {

constexpr float kSheen = 0.16f;

Paint Shade(Color color, float factor) { return Glossy(color.Shaded(factor), kSheen); }

// Lighter towards the crown, as if the sky shone on it.
Shape Dyed(const Shape& hair, Color color, float tone = 1) {
    return hair.PaintedBy([=](Vec3 p) { return Shade(color, tone * Lerp(0.86f, 1.06f, Ramp(-0.25f, 0.28f, p.y))); });
}

// Shaded partly as the whole head of hair is, so that its pieces read as one mass.
Shape Massed(const Shape& hair) {
    // The direction from the origin stands for the whole head's surface, so a piece must be in its
    // place about the head's centre before it comes here.
    return Reshaded(hair, [](const Vertex& vertex) { return vertex.normal + glm::normalize(vertex.position) * 0.7f; });
}

float ElevationAt(const Hairline& hairline, float azimuth) {
    // A hairline has a value every 15 degrees from front to back, the same on both sides. Azimuth
    // -40 gives 2.67, two thirds of the way from entry 2 to entry 3. The cap keeps `place + 1`
    // within the last entry, 12, at the very back.
    const float place = std::min(std::abs(azimuth) / 15, 11.999f);
    return Lerp(hairline[place], hairline[place + 1], glm::fract(place));
}

// Thin at the root, full at a third and pointed at the tip.
float Taper(float along) { return std::sin(kPi * std::pow(Lerp(0.05f, 0.995f, along), 0.8f)); }

}  // namespace

void AddScalp(Figure& figure, Color color, const Hairline& hairline, float thickness, float crown) {
    const int rows = figure.Fine(7);
    const Shape scalp = Wrap(figure.Fine(24), rows, [&](float azimuth, float v) {
        // The first row rises out of the skin, and the others climb to the crown.
        const float rise = std::min(v * rows, 1.f), climb = std::max(0.f, (v * rows - 1) / (rows - 1));
        // With 7 rows, the first ends 4 degrees above the hairline, and the fourth is halfway from
        // there to the crown.
        const float elevation = Lerp(ElevationAt(hairline, azimuth) + 4 * rise, 90.f, climb);
        // The distant mesh lies higher, because its larger flat faces cut deeper towards the
        // skull.
        const float full = thickness + crown * Ramp(10, 70, elevation) + (figure.isNear ? 0 : 0.012f);
        // The edge starts under the skin, so no gap shows along the hairline.
        return OnSkull(azimuth, elevation, Lerp(-0.006f, full, rise));
    });
    figure.Add(Region::Head, Dyed(scalp, color, 0.93f));
}

// The path is blended as angles, so its azimuths must run on without a jump: from 170 on to 190,
// not to -170, which would lead round by the face.
void AddLock(Figure& figure, Color color, std::initializer_list<OnScalp> path, float width, float thickness) {
    constexpr int kRows = 8;
    Path angles;
    for (const OnScalp& point : path) angles.push_back({point.azimuth, point.elevation, point.lift});
    const Path spine = Curve(angles, kRows);
    const auto centreAt = [&](float v) {
        // The clamp lets callers ask beyond either end, as the heading below does, and keeps
        // `place + 1` inside the spine.
        const float place = std::clamp(v, 0.f, 0.9999f) * (spine.size() - 1);
        const Vec3 at = Lerp(spine[place], spine[place + 1], glm::fract(place));
        return OnSkull(at.x, at.y, at.z);
    };
    const Shape lock = Sheet(figure.isNear ? 6 : 3, figure.Fine(kRows), [&](float u, float v) {
        const Vec3 centre = centreAt(v), heading = centreAt(v + 0.15f) - centreAt(v - 0.15f);
        // The centre doubles as the direction away from the head, so a lock must run along the
        // skull and not straight out of it.
        const Vec3 side = glm::normalize(glm::cross(heading, centre)), out = glm::normalize(glm::cross(side, heading));
        // An ellipse around the spine. It begins and ends at the inner side, which hides the seam
        // against the head.
        return centre + (side * std::sin(2 * kPi * u) * width - out * std::cos(2 * kPi * u) * thickness) * Taper(v);
    });
    figure.Add(Region::Head, Dyed(Massed(lock), color));
}

void AddCurtain(Figure& figure, Color color, float drop, float flare) {
    constexpr float kFromAzimuth = 62, kFalling = 0.62f;
    // Here `v` runs from the tips at 0 to the top at 1. Above 0.62 the hair lies on the skull, up
    // to elevation 57. Below that it hangs from elevation 0: at 0.31 it has fallen half the drop.
    const auto hang = [&](float azimuth, float v, float lift) {
        const float fall = std::max(0.f, 1 - v / kFalling);
        const float swing = flare * fall - 0.045f * Ramp(0.6f, 1.1f, fall);
        return OnSkull(azimuth, std::max(0.f, v - kFalling) * 150, lift * Ramp(1.25f, 0.7f, v) + swing) -
               kUp * fall * drop;
    };
    const auto sheet = [&](int rows, float top, float lift) {
        const auto point = [&](float azimuth, float v) { return hang(azimuth, v * top, lift); };
        return Wrap(figure.Fine(16), figure.Fine(rows), point, kFromAzimuth, 360 - kFromAzimuth);
    };
    // The second sheet is a darker lining that faces the neck. It ends at 0.7, elevation 12, just
    // above where the hair leaves the skull.
    figure.Add(Region::Head,
               Dyed(sheet(7, 1, 0.036f), color) + sheet(4, 0.7f, -0.012f).InsideOut().Painted(color.Shaded(0.68f)));

    // Tresses lie over it. The foremost hides its edge and frames the face.
    for (const float azimuth : {66.f, 96.f, 130.f, 164.f}) {
        // From afar the foremost pair is enough. The list must stay in rising order for this to
        // stop at the right place.
        if (!figure.isNear && azimuth > 66) break;
        Path path;
        for (int step = 0, steps = figure.Fine(8); step <= steps; ++step) {
            // From 0.97 down to -0.02, so the tresses end slightly below the sheet.
            const float v = 0.97f - 0.99f * step / steps;
            path.push_back(hang(azimuth - 10 * Ramp(0.2f, -0.2f, v), v, 0.014f));
        }
        const Shape tress =
            Tube(path, {0.012f, 0.03f, 0.037f, 0.04f, 0.042f, 0.044f, 0.046f, 0.043f, 0.018f}, figure.Fine(6));
        figure.Add(Region::Head, Dyed(Massed(tress), color).Paired());
    }
}

void AddFringe(Figure& figure, Color color, float tipElevation, float sweep) {
    for (const float azimuth : {-44.f, -22.f, 0.f, 22.f, 44.f}) {
        // The tips follow an arch: the outermost, at 44, hang about 11 degrees lower than the
        // middle one.
        const float tip = tipElevation - azimuth * azimuth / 170;
        AddLock(figure, color,
                {{azimuth * 0.6f - sweep, 78, 0.02},
                 {azimuth, Lerp(tip, 78.f, 0.4f), 0.032},
                 {azimuth * 1.1f + sweep, tip, 0.012}},
                0.056f, 0.02f);
    }
}

void AddCurls(Figure& figure, Color color, const Hairline& hairline, float size, float lift, int count) {
    // A darker scalp below the curls fills the gaps between them.
    AddScalp(figure, color.Shaded(0.85f), hairline, lift - size * 0.45f);
    // A dome with no underside, since that would be buried in the scalp.
    const Shape curl = Lathe(Arc({}, size, -25, 90, figure.isNear ? 3 : 2), figure.isNear ? 9 : 5);
    const auto add = [&](float azimuth, float elevation, float scale) {
        const Vec3 centre = OnSkull(azimuth, elevation, (lift - size * 0.45f) * scale);
        // The curl is turned while still at the origin, to point away from the head, and only then
        // moved. The other way round it would swing off its place.
        const Shape placed = curl.Scaled(scale).Turned(Quat(kUp, glm::normalize(centre))).At(centre);
        figure.Add(Region::Head, Massed(placed).Graded(color.Shaded(0.85f), color.Shaded(1.15f), centre));
    };
    // Smaller ones frame the face.
    for (const float azimuth : {11.f, 34.f, 54.f, 69.f, 82.f}) {
        for (const float side : {-1.f, 1.f}) add((azimuth + 3) * side, ElevationAt(hairline, azimuth) + 10, 0.8f);
    }
    // A spiral that turns by the golden angle covers a sphere evenly.
    for (int i = 0; i < count; ++i) {
        const float azimuth = std::fmod(i * 137.5f, 360.f) - 180;
        // Equal steps in height cover equal areas of a sphere. The sine runs from nearly 1 to
        // nearly -0.6, from the crown to about 37 degrees below the middle.
        const float elevation = glm::degrees(std::asin(1 - 1.6f * (i + 0.5f) / count));
        // The wider margin in front leaves room for the small curls above. Places below the
        // hairline are skipped, so fewer than `count` may be added.
        if (elevation > ElevationAt(hairline, azimuth) + (std::abs(azimuth) < 85 ? 17 : 4)) add(azimuth, elevation, 1);
    }
}

Shape Tail(const Figure& figure, Color color, const Path& path, float radius) {
    const std::vector<float> radii{radius * 0.45f, radius * 0.95f, radius,
                                   radius * 0.8f,  radius * 0.5f,  radius * 0.05f};
    // The colour goes by height, so the path should already be given from the head's centre.
    return Dyed(Tube(Curve(path, figure.isNear ? 4 : 2), radii, figure.Fine(8)), color, 1.08f);
}

Shape Bun(const Figure& figure, Color color, Vec3 radii) {
    return Ellipsoid(radii, figure.Fine(14)).Graded(Shade(color, 0.8f), Shade(color, 1.1f));
}

void AddMoustache(Figure& figure, Color color, float width, float curl) {
    // Starts just past the middle, so that the two wings overlap and leave no slit.
    const Path half{OnFace(-0.002f, -0.088f, 0.014f), OnFace(width * 0.45f, -0.097f, 0.014f),
                    OnFace(width * 0.8f, -0.099f + curl * 0.3f, 0.012f), OnFace(width, -0.102f + curl, 0.012f)};
    const Shape wing = Tube(Curve(half, figure.isNear ? 2 : 1), {0.012f, 0.019f, 0.013f, 0.003f}, figure.Fine(6));
    figure.Add(Region::Head, wing.Paired().Painted(Shade(color, 0.92f)));
}

void AddBeard(Figure& figure, const Face& face, float length) {
    constexpr float kEarAzimuth = 86;
    const int rows = figure.Fine(6);
    const auto point = [&](float azimuth, float v) {
        // The upper edge is at -45 below the mouth, -27 towards the cheeks and -3 by the ears.
        const float side = std::abs(azimuth), edge = Lerp(-45.f, -27.f, Ramp(8, 38, side)) + 24 * Ramp(42, 80, side);
        // The last row sinks into the skin.
        const float rise = std::min((1 - v) * rows, 1.f), climb = std::min(1.f, v * rows / (rows - 1));
        // Thins out over the last 14 degrees before it vanishes beside the ears.
        const float fullness = rise * Ramp(kEarAzimuth + 2, kEarAzimuth - 12, side);
        const float elevation = Lerp(-86.f, edge - 4 * rise, climb);
        const float hang = length * Ramp(110, 0, side) * Ramp(-35, -72, elevation) * fullness;
        // Built on this person's own jaw, so the beard fits a broad or a long one. What hangs also
        // juts forward by 0.7 of its length.
        return OnJaw(face, azimuth, elevation, Lerp(-0.004f, 0.02f, fullness)) + Vec3(0, -hang, hang * 0.7f);
    };
    const Shape beard = Massed(Wrap(figure.Fine(20), rows, point, -kEarAzimuth, kEarAzimuth));
    figure.Add(Region::Head, beard.Graded(Shade(face.hair, 0.9f), Shade(face.hair, 0.96f)));
}

Shape Hat(const Figure& figure, const Contour& profile, Paint paint) {
    return Lathe(profile, figure.Fine(22)).Painted(paint);
}

Shape Peak(const Figure& figure, float length, Paint paint) {
    // The sides droop with the square of the distance, by nearly 0.03 at the ends.
    const Shape peak =
        Ellipsoid({0.175, 0.014, length}, figure.Fine(12)).Warped([](Vec3 p) { return p - kUp * p.x * p.x * 0.9f; });
    return peak.Turned(15, 0, 0).At(0, 0.024f, 0.18f).Painted(paint);
}

void Wear(Figure& figure, const Shape& hat, float roll) {
    // Turned last, about the head's centre, so that tilting slides the hat over the skull and
    // doesn't lift it off.
    figure.Add(Region::Head, hat.Scaled({1, 1, 0.96}).At(0, 0.105f, 0).Turned(-13, 0, roll));
}

}  // namespace art
