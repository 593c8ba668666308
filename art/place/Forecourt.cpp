/*
 * Builds the ground before the hotel and what guides guests across it: paving, a layered carpet,
 * roped posts and strings of flags. Helpers in the unnamed namespace return loose shapes; the
 * public functions join and finish them and keep the result in a function-local static, so the
 * geometry is made on the first call and shared afterwards. Positions are already in world space,
 * mostly taken from the plan's constants.
 */
#include "art/place/Forecourt.h"

#include <algorithm>
#include <optional>

#include "art/place/Palette.h"
#include "art/place/Plan.h"
#include "art/place/Trimmings.h"

namespace art {
namespace {

using namespace palette;
using namespace plan;

constexpr float kCarpetWidth = 1.9f;

// Rows below zero still alternate, because a remainder of -1 also counts as true. The seed column
// * 131 + row differs for each tile as long as there are no more than 131 rows.
Shape Tile(int column, int row) {
    const Color stone = (column + row) % 2 ? Rgb(0xf0dcc0) : Rgb(0xe2c8aa);
    const Color color = stone.Shaded(0.97f + 0.05f * Scatter(column * 131 + row));
    return Floor(Vec2(column, row), Vec2(column + 1, row + 1)).PaintedBy([color](Vec3 point) {
        return color.Shaded(point.x > kHotelFront - 0.1f ? 0.78f : 1);
    });
}

// A strip along the path, between two distances to its right.
Shape Strip(const Path& middle, float from, float to) {
    const int last = middle.size() - 1;
    Mesh strip;
    for (int i = 0; i <= last; ++i) {
        // The direction at a point runs from the neighbour before it to the one after, which evens
        // out a bend; clamping makes it one-sided at both ends. The two must not coincide, as a
        // zero vector cannot be normalised.
        const Vec3 right = glm::normalize(glm::cross(kUp, middle[std::min(i + 1, last)] - middle[std::max(i - 1, 0)]));
        for (const float offset : {from, to}) strip.vertices.push_back({middle[i] + right * offset});
        const std::uint32_t n = 2 * i;
        if (i < last) strip.indices.insert(strip.indices.end(), {n, n + 2, n + 3, n, n + 3, n + 1});
    }
    return Shape(std::move(strip));
}

// What lies between two distances from the carpet's edge; without the second, all the rest. Bands side by side cost
// far fewer pixels than whole carpets on top of one another.
Shape CarpetBand(float from, std::optional<float> to = {}) {
    constexpr float kHalfWidth = kCarpetWidth / 2, kRoundelRadius = 1.75f;
    Path fromLine = Curve({{kLineX, 0, kLineHead + 2}, {kLineX, 0, kLineHead}, {kLineX + 0.5f, 0, 2}, {0, 0, 0}});
    fromLine.insert(fromLine.begin(), {kLineX, 0, kLineEnd});
    Path toDoor = Curve({{0, 0, 0}, {1.8f, 0, 2.1f}, {3.2f, 0, kDoorZ - 0.8f}, {4.5f, 0, kDoorZ}}, 5);
    toDoor.insert(toDoor.end(), {{4.8f, 0, kDoorZ}, {kHotelFront, 0, kDoorZ}});

    Shape band = Lathe({{kRoundelRadius - from, 0}, {to ? kRoundelRadius - *to : 0, 0}}, 24);
    // From 0.08 to 0.24, for example, gives strips between 0.71 and 0.87 on both sides of each
    // path, and a ring between 1.51 and 1.67 around the origin, where the two paths meet.
    const float outer = kHalfWidth - from, inner = kHalfWidth - to.value_or(0);
    for (const Path& way : {fromLine, toDoor}) {
        band += to ? Strip(way, -outer, -inner) + Strip(way, inner, outer) : Strip(way, -outer, outer);
    }
    return band;
}

// One for each place in the line.
Shape CarpetStars() {
    const Shape star = Polygon(Star(4, 0.36f, 0.13f)).Turned(90, 0, 0);
    return star.Row(6, {0, 0, 2}).At(kLineX, 0, kLineHead + 5) + star.Row(3, {1.05f, 0, 1.35f}).At(2.2f, 0, 2.7f);
}

// It hangs between two points and sags by `sag` in the middle.
Vec3 Hanging(Vec3 from, Vec3 to, float sag, float t) { return Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)); }

Shape Rope(Vec3 from, Vec3 to, float sag, float radius, int sides) {
    Path path;
    // An eighth is exact in binary, so t reaches 1 at the ninth point and the rope meets its far
    // end; a step such as 0.1 could miss it through rounding.
    for (float t = 0; t <= 1; t += 1.f / 8) path.push_back(Hanging(from, to, sag, t));
    return Tube(path, radius, sides);
}

Shape Barrier(float x, float fromZ) {
    constexpr float kSpan = 2, kDetailedUpTo = 8;
    Shape barrier;
    for (float z = fromZ; z < kLineEnd; z += kSpan) {
        const int sides = z < kDetailedUpTo ? 8 : 4;
        const Shape post = Lathe({{0.17f, 0}, {0.15f, 0.035f}, {0.03f, 0.08f}, {0.028f, 0.9f}}, sides) +
                           Sphere(0.062f, sides).At(0, 0.94f, 0);
        barrier += post.Painted(kBrass).At(x, 0, z);
        // The last post gets no rope, since no post follows it.
        if (z + kSpan < kLineEnd)
            barrier += Rope({x, 0.85f, z}, {x, 0.85f, z + kSpan}, 0.28f, 0.028f, sides / 2 + 1).Painted(kWine);
    }
    return barrier;
}

Shape Garland(Vec3 from, Vec3 to) {
    constexpr Color kColors[] = {kCoral, kLemon, kTeal, kIvory, kPink};
    constexpr int kFlags = 19;
    constexpr float kSag = 0.7f;
    const Shape pennant = Polygon({{-0.17f, 0}, {0, -0.42f}, {0.17f, 0}}).TwoSided();
    Shape garland = Rope(from, to, kSag, 0.012f, 3).Painted(kIvory);
    // t runs from 0.05 to 0.95, which keeps flags off both ends. They hang on the true curve,
    // while the rope is eight straight pieces that stray from it by at most 0.7 / 64, about 0.011:
    // less than the rope's radius.
    for (int i = 1; i <= kFlags; ++i) {
        const float t = i / (kFlags + 1.f);
        const Vec3 place = Hanging(from, to, kSag, t),
                   along = glm::normalize(Hanging(from, to, kSag, t + 0.01f) - place);
        // The swing comes before the turn along the rope, so that it is about the flag's own top
        // edge.
        garland += pennant.Painted(Glowing(kColors[i % std::size(kColors)], 0.45f))
                       .Turned(30 * Scatter(i) - 15, 0, 0)
                       .Turned(Quat(kRight, along))
                       .At(place);
    }
    return garland;
}

}  // namespace

MeshPtr Paving() {
    static const MeshPtr mesh = [] {
        constexpr int kFirstRow = -15, kLastRow = 31;
        const Color plain = Rgb(0xe8cfb1);
        Shape paving{
            Floor({kKerb, kRoadSouth}, {kHotelFront, kFirstRow}).Painted(plain),
            Floor({kKerb, kLastRow}, {kHotelFront, kRoadNorth}).Painted(plain),
            Block({kKerb - 0.2f, kRoadLevel, kRoadSouth}, {kKerb, 0.01f, kRoadNorth}).Painted(kIvory.Shaded(0.92f))};
        for (int row = kFirstRow; row < kLastRow; ++row) {
            for (int column = kKerb; column < kHotelFront; ++column) paving += Tile(column, row);
        }
        return paving.Finish();
    }();
    return mesh;
}

MeshPtr RedCarpet() {
    // Neighbouring bands overlap by 0.02, which hides the seams. Each lies 0.005 above the one
    // before, so the crimson covers the edging where the paths run into the roundel.
    static const MeshPtr mesh = Shape{CarpetBand(0, 0.1f).Painted(kBrass.color).At(0, 0.005f, 0),
                                      CarpetBand(0.08f, 0.24f).Painted(kWine).At(0, 0.01f, 0),
                                      CarpetBand(0.22f).Painted(kCrimson.Shaded(0.95f)).At(0, 0.015f, 0),
                                      CarpetStars().Painted(kBrass.color).At(0, 0.02f, 0)}
                                    .Finish();
    return mesh;
}

MeshPtr RopeBarriers() {
    // The two starts differ by 2, the distance between posts, so the posts stand in pairs across
    // the line.
    static const MeshPtr mesh =
        (Barrier(kLineX - 1.1f, kLineHead - 1) + Barrier(kLineX + 1.1f, kLineHead + 1)).Finish();
    return mesh;
}

MeshPtr Bunting() {
    static const MeshPtr mesh = Shape{Garland({-4.5f, 4.4f, 9.5f}, {kHotelFront, 6.9f, 9.5f}),
                                      Garland({-4.5f, 4.4f, 18.5f}, {kHotelFront, 6.9f, 18.5f})}
                                    .Finish();
    return mesh;
}

}  // namespace art
