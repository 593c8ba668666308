/*
 * Builds solids by laying out rows of vertices and letting Stitched join them into triangles; flat
 * faces of free outline come from Polygon instead. Round things are profiles turned by Lathe, bent
 * ones are rings strung along a path by Tube, and surfaces given by a formula go through Sheet.
 * The contour and path functions at the end supply points for these. Row order decides which side
 * is the outside, so a new solid must lay its rows to the right and upwards as seen from there.
 */
#include "art/shapes/Solids.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <iterator>
#include <numeric>

namespace art {
namespace {

// Compared with the dot product of two unit normals, so it stands for a turn of about 50 degrees:
// an octagon's corners (45 degrees, 0.71) are smoothed, a hexagon's (60 degrees, 0.5) stay sharp.
constexpr float kSharpCornerCosine = 0.64f;

// Leaves out triangles with two corners in one place. Builders rely on this: they collapse whole
// rows to a point at poles and tips, and repeat a row where a sharp corner needs two normals.
// Positions are compared because such vertices have different indices.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto apart = [&](std::uint32_t i, std::uint32_t j) {
        return glm::distance(mesh.vertices[i].position, mesh.vertices[j].position) > 1e-6f;
    };
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Joins rows of vertices that, seen from outside, run to the right and follow one another upwards.
Shape Stitched(Mesh mesh, std::uint32_t rowLength, bool closed) {
    // Needs a vertex count that is a multiple of `rowLength`. The last row only serves as the top
    // of the one below it.
    for (std::uint32_t row = 0; row + rowLength < mesh.vertices.size(); row += rowLength) {
        for (std::uint32_t i = 0; i < (closed ? rowLength : rowLength - 1); ++i) {
            // The remainder joins the end of a closed row to its start: with rows of 3, i = 2
            // gives left 2 and right 0, and so the triangles 2, 5, 3 and 2, 3, 0.
            const std::uint32_t left = row + i, right = row + (i + 1) % rowLength;
            AddTriangle(mesh, left, left + rowLength, right + rowLength);
            AddTriangle(mesh, left, right + rowLength, right);
        }
    }
    return Shape(std::move(mesh));
}

// Positive when b points anticlockwise from a, and 0 when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// To the right of the way from one point to the next.
Vec2 Outward(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// Calls `add` with one normal for a gentle corner, and with each of two for a sharp one.
template <class Add>
void ForCornerNormals(Vec2 before, Vec2 after, Add add) {
    if (glm::dot(before, after) > kSharpCornerCosine) return add(glm::normalize(before + after));
    add(before);
    add(after);
}

void MakeAnticlockwise(Contour& contour) {
    float area = 0;
    // The sum is twice the enclosed area, positive for an anticlockwise contour. The last point is
    // joined to the first, so it need not be repeated.
    for (std::size_t i = 0; i < contour.size(); ++i) area += Cross(contour[i], contour[(i + 1) % contour.size()]);
    if (area < 0) std::ranges::reverse(contour);
}

// Expects a unit vector; the second axis serves directions close to kForward, where the first
// cross product would vanish.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? kForward : kRight));
}

}  // namespace

Shape Oblong(Vec2 size) {
    return Sheet(1, 1, [size](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * size, 0); });
}

Shape Box(Vec3 size) {
    // Built once, on first use; Scaled returns a copy, so the shared cube never changes. Each side
    // is a unit square moved out to z = -0.5 and then turned about the origin.
    static const Shape cube = [] {
        const Shape side = Oblong({1, 1}).At(0, 0, -0.5f);
        return Shape{side.Around(4), side.Turned(90, 0, 0), side.Turned(-90, 0, 0)};
    }();
    return cube.Scaled(size);
}

Shape Block(Vec3 corner, Vec3 oppositeCorner) {
    return Box(glm::abs(oppositeCorner - corner)).At((corner + oppositeCorner) / 2.f);
}

// A sphere, cut into eighths that are pulled apart to the corners.
Shape RoundedBox(Vec3 size, float radius, int steps) {
    // Limits the radius to half the shortest side, so that `core`, the box on whose corners the
    // sphere's eighths sit, has no negative size. A 1 by 0.2 by 1 box with radius 0.3 gets 0.1 and
    // a core of 0.4, 0, 0.4.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.f - radius;
    constexpr Vec2 kQuarters[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Mesh mesh;
    const auto addRing = [&](float latitude, float side, float spread) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Both ends of each quarter are laid down, which gives 4 * (steps + 1) vertices a
            // ring. The end of one quarter and the start of the next share a normal but sit at
            // different corners, and the flat side spans the gap.
            for (int i = 0; i <= steps; ++i) {
                const float angle = (quarter + float(i) / steps) * kPi / 2, reach = std::cos(latitude);
                const Vec3 normal(std::cos(angle) * reach, std::sin(latitude), std::sin(angle) * reach);
                const Vec3 corner(kQuarters[quarter].x * spread, side, kQuarters[quarter].y * spread);
                mesh.vertices.push_back({core * corner + normal * radius, normal});
            }
        }
    };
    // A spread of 0 gathers the ring in the middle of the bottom face, closing it; the last ring
    // does the same for the top. The equator is laid twice, once for each half, with the upright
    // sides in between.
    addRing(-kPi / 2, -1, 0);
    for (int i = steps; i >= 0; --i) addRing(-kPi / 2 * i / steps, -1, 1);
    for (int i = 0; i <= steps; ++i) addRing(kPi / 2 * i / steps, 1, 1);
    addRing(kPi / 2, 1, 0);
    return Stitched(std::move(mesh), 4 * (steps + 1), true);
}

// Needs at least two points, with no two neighbours alike. Each point becomes one ring, or two at
// a sharp corner.
Shape Lathe(const Contour& profile, int sides) {
    Mesh mesh;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const bool first = i == 0, last = i + 1 == profile.size();
        Vec2 before = first ? Outward(profile[0], profile[1]) : Outward(profile[i - 1], profile[i]);
        // A blunt end on the axis is a smooth pole, a pointed one a tip.
        if ((first || last) && profile[i].x < 1e-5f && std::abs(before.y) > 0.8f) before = {0, glm::sign(before.y)};
        ForCornerNormals(before, first || last ? before : Outward(profile[i], profile[i + 1]), [&](Vec2 normal) {
            for (int side = 0; side < sides; ++side) {
                const float angle = 2 * kPi * side / sides;
                const Vec3 out(std::cos(angle), 0, std::sin(angle));
                mesh.vertices.push_back({out * profile[i].x + kUp * profile[i].y, out * normal.x + kUp * normal.y});
            }
        });
    }
    return Stitched(std::move(mesh), sides, true);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    Contour profile{{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}};
    // A radius of 0 makes two neighbouring points equal, and Outward can't take a direction from
    // those.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return Lathe(profile, sides);
}

Shape Cylinder(float radius, float height, int sides) { return Cone(radius, radius, height, sides); }

// At least 4 steps keep each turn of the profile at 45 degrees or less, which Lathe still smooths.
// Twelve sides give 8 steps.
Shape Sphere(float radius, int sides) { return Lathe(Arc({}, radius, -90, 90, std::max(4, sides * 2 / 3)), sides); }

// The profile starts at the rim, not on the axis, so the dome is open underneath.
Shape Dome(float radius, int sides) { return Lathe(Arc({}, radius, 0, 90, std::max(2, sides / 3)), sides); }

Shape Ellipsoid(Vec3 radii, int sides) { return Sphere(1, sides).Scaled(radii); }

Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    // The angle at which a straight wall touches both balls. Radii 0.2 and 0.1 at a distance of 1
    // give asin(0.1), about 5.7 degrees; equal radii give 0. The clamp keeps asin defined when one
    // ball reaches around the other. The two points must differ.
    const float waist = glm::degrees(std::asin(std::clamp((fromRadius - toRadius) / length, -0.9f, 0.9f)));
    const int steps = std::max(2, sides / 3);
    Contour profile = Arc({}, fromRadius, -90, waist, steps);
    std::ranges::copy(Arc({0, length}, toRadius, waist, 90, steps), std::back_inserter(profile));
    // Made upright at the origin first, then turned from kUp to the real direction, and moved last
    // because turning is about the origin.
    return Lathe(profile, sides).Turned(Quat(kUp, (to - from) / length)).At(from);
}

Shape Capsule(Vec3 from, Vec3 to, float radius, int sides) { return Capsule(from, to, radius, radius, sides); }

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    return Sheet(sides, tubeSides, [=](float u, float v) {
        const float reach = radius + thickness * std::cos(2 * kPi * v);
        return Vec3(reach * std::cos(2 * kPi * u), thickness * std::sin(2 * kPi * v), reach * std::sin(2 * kPi * u));
    });
}

Shape Sheet(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    constexpr float kStep = 0.002f;
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = float(column) / columns, v = float(row) / rows;
            // The slopes are taken just inside the edge, where a sheet may narrow to a point.
            const float s = std::clamp(u, kStep, 1 - kStep), t = std::clamp(v, kStep, 1 - kStep);
            // Central differences in v and u, in this order, make the normal face the side from
            // which u runs right and v up. Where a slope vanishes, kUp stands in for it.
            const Vec3 normal =
                glm::cross(point(s, t + kStep) - point(s, t - kStep), point(s + kStep, t) - point(s - kStep, t));
            // The position uses the true u and v, not the clamped ones, so the edges stay exact.
            // Texture rows count downwards, hence 1 - v.
            mesh.vertices.push_back({point(u, v), normal == Vec3() ? kUp : glm::normalize(normal), kWhite, {u, 1 - v}});
        }
    }
    return Stitched(std::move(mesh), columns + 1, false);
}

// Needs at least two points and one radius.
Shape Tube(const Path& path, const std::vector<float>& radii, int sides) {
    Mesh mesh;
    const std::size_t last = path.size() - 1;
    Vec3 right = AnyPerpendicular(glm::normalize(path[1] - path[0]));
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 heading = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // Carries the previous ring's direction along and removes just the part that points down
        // the path, so the rings don't twist against each other. It fails if the heading turns
        // onto `right` itself, as nothing would remain to normalise.
        right = glm::normalize(right - heading * glm::dot(right, heading));
        // With 5 points and radii 1, 0.5 and 0.2, point 1 falls at place 0.5 and gets 0.75. A
        // single radius puts each point at place 0.
        const float place = float(i * (radii.size() - 1)) / last;
        const float radius = Lerp(radii[std::floor(place)], radii[std::ceil(place)], glm::fract(place));
        // A ring of reach 0 closes an end, with normals along the path. The rim has only its
        // sideways normals, so the shading blends across the end.
        const auto addRing = [&](float reach, float endFacing) {
            for (int side = 0; side < sides; ++side) {
                const float angle = 2 * kPi * side / sides;
                const Vec3 out = right * std::cos(angle) + glm::cross(right, heading) * std::sin(angle);
                mesh.vertices.push_back({path[i] + out * reach, endFacing == 0 ? out : heading * endFacing});
            }
        };
        if (i == 0) addRing(0, -1);
        addRing(radius, 0);
        if (i == last) addRing(0, 1);
    }
    return Stitched(std::move(mesh), sides, true);
}

Shape Tube(const Path& path, float radius, int sides) { return Tube(path, std::vector{radius}, sides); }

Shape Hoop(const Contour& contour, float radius, int sides) {
    // It starts and ends in the middle of an edge, where the two ends meet squarely.
    const Vec3 seam((contour.front() + contour.back()) / 2.f, 0);
    Path path{seam};
    for (const Vec2& point : contour) path.emplace_back(point, 0);
    path.push_back(seam);
    return Tube(path, radius, sides);
}

// By clipping ears.
Shape Polygon(Contour contour) {
    MakeAnticlockwise(contour);
    Mesh mesh;
    for (const Vec2& point : contour) mesh.vertices.push_back({Vec3(point, 0), -kForward});
    std::vector<std::uint32_t> left(contour.size());
    std::iota(left.begin(), left.end(), 0);
    // Cuts off one corner at a time until two points remain. A square 0, 1, 2, 3 gives 0, 2, 1 and
    // then 0, 3, 2. Fewer than three points give no triangles.
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
        const std::size_t tip = (i + 1) % left.size(), end = (i + 2) % left.size();
        const Vec2 a = contour[left[i]], b = contour[left[tip]], c = contour[left[end]];
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = contour[other];
            // Points in the same place as a corner don't count as inside, so a contour may touch
            // itself there. A point on an edge does count.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const bool isEar = Cross(b - a, c - b) > 0 && std::ranges::none_of(left, isInside);
        // The corners are taken against the contour's direction, which makes the triangle face -z.
        if (isEar) AddTriangle(mesh, left[i], left[end], left[tip]);
        // What has no ears left has no area either.
        if (isEar || ++misses > left.size()) {
            left.erase(left.begin() + tip);
            misses = 0;
        } else {
            ++i;
        }
    }
    return Shape(std::move(mesh));
}

Shape Extrusion(Contour contour, float depth, float bevel) {
    MakeAnticlockwise(contour);
    const std::size_t count = contour.size();
    Contour face;
    std::vector<std::array<Vec2, 3>> rim;  // The point on the contour, the one on the face, and the normal.
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Outward(contour[(i + count - 1) % count], contour[i]);
        const Vec2 after = Outward(contour[i], contour[(i + 1) % count]);
        // Moves both edges inwards by `bevel`: a right-angled corner at (1, 1) with a bevel of 0.1
        // goes to (0.9, 0.9). At a very sharp corner the divisor nears 0, and the lower limit of
        // 0.3 stops the point from shooting far inwards.
        face.push_back(contour[i] - (before + after) * bevel / std::max(0.3f, 1 + glm::dot(before, after)));
        ForCornerNormals(before, after, [&](Vec2 normal) { rim.push_back({contour[i], face[i], normal}); });
    }
    const float half = depth / 2;
    Mesh wall;
    // The rows run from +z to -z, which with an anticlockwise contour makes the wall face
    // outwards. Without a bevel the inner and outer rows coincide and the bands between them drop
    // out. A bevel may be at most half the depth.
    for (const auto& [outer, inner, normal] : rim) wall.vertices.push_back({Vec3(inner, half), kForward});
    for (const float z : {half - bevel, bevel - half}) {
        for (const auto& [outer, inner, normal] : rim) wall.vertices.push_back({Vec3(outer, z), Vec3(normal, 0)});
    }
    for (const auto& [outer, inner, normal] : rim) wall.vertices.push_back({Vec3(inner, -half), -kForward});
    const Shape front = Polygon(face);
    return {Stitched(std::move(wall), rim.size(), true), front.At(0, 0, -half), front.InsideOut().At(0, 0, half)};
}

Path Curve(const Path& points, int steps) {
    const int last = points.size() - 1;
    // Beyond either end the end point is repeated, so the first and last pieces have the four
    // points that the spline needs.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    Path curve;
    for (int i = 0; i < last * steps; ++i) {
        const int n = i / steps;
        // For three points and 4 steps, i = 5 is a quarter of the way from point 1 to point 2. The
        // final point is added after the loop, making 9.
        curve.push_back(glm::catmullRom(at(n - 1), at(n), at(n + 1), at(n + 2), float(i % steps) / steps));
    }
    curve.push_back(points.back());
    return curve;
}

Path Wave(float amplitude, float height) {
    Path wave;
    // A step of 1/16 is exact in binary, so t reaches 0.5 and both ends are included, 17 points in
    // all.
    for (float t = -0.5f; t <= 0.5f; t += 1.f / 16) wave.emplace_back(amplitude * std::sin(3 * kPi * t), height * t, 0);
    return wave;
}

Contour Arc(Vec2 centre, float radius, float from, float to, int steps) {
    Contour arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(Lerp(from, to, float(i) / steps));
        arc.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return arc;
}

// Starts at the top and stops one step short of it, so that the first point is not repeated: 16
// sides end at 427.5 degrees.
Contour Circle(float radius, int sides) { return Arc({}, radius, 90, 450 - 360.f / sides, sides - 1); }

Contour RoundedRectangle(Vec2 size, float radius, int steps) {
    // The radius must stay below half the shorter side, or the ends of neighbouring arcs meet or
    // cross.
    const Vec2 core = size / 2.f - radius;
    Contour contour;
    float angle = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        std::ranges::copy(Arc(core * corner, radius, angle, angle + 90, steps), std::back_inserter(contour));
        angle += 90;
    }
    return contour;
}

Contour Star(int points, float outerRadius, float innerRadius) {
    Contour star = Circle(1, points * 2);
    // Even points are the outer ones, and as Circle begins at the top, so does the first tip.
    for (std::size_t i = 0; i < star.size(); ++i) star[i] *= i % 2 ? innerRadius : outerRadius;
    return star;
}

Contour Teardrop(float radius, float tipHeight) {
    // The angle at which a line from the tip touches the circle, so the sides run on without a
    // kink. Radius 1 and tip height 2 give 30 degrees and an arc from 150 to 390, by way of the
    // bottom. The tip must lie outside the circle.
    const float shoulder = glm::degrees(std::asin(radius / tipHeight));
    Contour drop = Arc({}, radius, 180 - shoulder, 360 + shoulder, 12);
    drop.emplace_back(0, tipHeight);
    return drop;
}

}  // namespace art
