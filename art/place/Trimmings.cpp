/*
 * Makes the flat pieces and fittings that the scenery is built from. Panel and Ledge shift a
 * centred shape so that it starts at its bottom middle and stands out towards -z, and Window and
 * Awning are layered from such parts. Scatter stands apart as a plain hash with no state.
 */
#include "art/place/Trimmings.h"

#include "art/place/Palette.h"

namespace art {

using namespace palette;

// Unsigned arithmetic wraps, so negative numbers work too. Sixteen bits divided by 65536 stay
// below 1. The 17 moves 0 away from the one input that would hash to 0 trivially.
float Scatter(int number) {
    std::uint32_t bits = (number + 17) * 2654435761u;
    bits = (bits ^ bits >> 15) * 2246822519u;
    return ((bits ^ bits >> 13) & 0xffff) / 65536.f;
}

Shape Panel(Vec2 size, float proud) { return Oblong(size).At(0, size.y / 2, -proud); }

Shape Ledge(Vec3 size) {
    return Box(size).At(0, size.y / 2, -size.z / 2).Where([](Vec3, Vec3 normal) { return normal.z < 0.5f; });
}

// The y of each corner is a z in the world. The corners may come in any order, as the size is made
// absolute.
Shape Floor(Vec2 corner, Vec2 oppositeCorner, float level) {
    const Vec2 center = (corner + oppositeCorner) / 2.f;
    return Oblong(glm::abs(oppositeCorner - corner)).Turned(90, 0, 0).At(center.x, level, center.y);
}

// The height must be at least half the width: a 2 by 3 opening has its arc centred at y = 2 with
// radius 1.
Contour Arch(Vec2 size) {
    const float radius = size.x / 2;
    Contour arch = Arc({0, size.y - radius}, radius, 0, 180, 8);
    arch.insert(arch.end(), {{-radius, 0}, {radius, 0}});
    return arch;
}

Shape Pane(const Shape& glass, bool lit) {
    return lit ? glass.Graded(Glowing(Rgb(0xffb347)), Glowing(Rgb(0xfff0b4)))
               : glass.Graded(Glowing(Rgb(0x3d6f9e), 0.8f), Glowing(Rgb(0xa6dcf5), 0.8f));
}

Shape Window(Vec2 size, Color frame, bool lit) {
    // Depth decides what shows: frame at 0.02, glass at 0.035, bars at 0.05. The frame is 0.24
    // larger and lowered by 0.12, which leaves an even border.
    const Shape woodwork{Panel(size + 0.24f, 0.02f).At(0, -0.12f, 0), Panel({0.07f, size.y}, 0.05f),
                         Panel({size.x, 0.07f}, 0.05f).At(0, size.y * 0.64f, 0),
                         Ledge({size.x + 0.4f, 0.12f, 0.16f}).At(0, -0.14f, 0)};
    return woodwork.Painted(Glowing(frame, 0.2f)) + Pane(Panel(size, 0.035f), lit);
}

Shape Valance(float width, int count, Color even, Color odd) {
    const float radius = width / count / 2;
    Contour scallop = Arc({0, -radius * 0.5f}, radius, 180, 360, 4);
    scallop.insert(scallop.end(), {{radius, 0}, {-radius, 0}});
    const Shape flap = Polygon(scallop).TwoSided();
    Shape valance;
    // Centres the row: three flaps sit at -2, 0 and 2 radii. The count must be above zero.
    for (int i = 0; i < count; ++i)
        valance += flap.Painted(Glowing(i % 2 ? odd : even, 0.25f)).At((2 * i + 1 - count) * radius, 0, 0);
    return valance;
}

Shape Awning(float width, float reach, Color stripe) {
    // The count is odd, so both outer strips get the same colour: a width of 3 makes 7. The
    // valance takes the same count, which lines its scallops up with the strips.
    const int count = int(width / 0.8f) * 2 + 1;
    const float drop = reach * 0.6f, step = width / count;
    const Shape strip = Sheet(1, 1, [&](float u, float v) {
                            return Vec3(step * (u - 0.5f), drop * (v - 1), reach * (v - 1));
                        }).TwoSided();
    const Shape cheek = Polygon({{0, 0}, {0, -drop}, {reach, -drop}}).TwoSided().Turned(0, 90, 0);
    Shape awning{cheek.Painted(stripe).At(width / 2, 0, 0).Paired(),
                 Valance(width, count, stripe, kIvory).At(0, -drop, -reach)};
    for (int i = 0; i < count; ++i)
        awning += strip.Painted(Glowing(i % 2 ? kIvory : stripe, 0.25f)).At((i + 0.5f) * step - width / 2, 0, 0);
    return awning;
}

}  // namespace art
