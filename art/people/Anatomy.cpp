/*
 * Turns a few measured cross-sections into a smooth trunk and a squared-off ellipsoid into a head,
 * and finds points on both. The three physiques are built on first use and shared afterwards.
 * Trunk points are looked up by height and then moved out by the lift, while the head ignores the
 * physique and goes by its own radii. The easing and angle functions at the end serve the other
 * body code too.
 */
#include "art/people/Anatomy.h"

#include <algorithm>

namespace art {
namespace {

constexpr Vec3 kHeadRadii{0.212f, 0.222f, 0.198f};

// Pushes a sphere's diagonals out, which flattens the face and squares the jaw.
float Squareness(Vec3 direction) {
    const Vec3 squares = direction * direction;
    // Along an axis this is 1, while (0.71, 0.71, 0) gives 1 + 0.2 * 0.25 = 1.05. The direction
    // must have unit length.
    return 1 + 0.2f * (squares.x * squares.y + squares.y * squares.z + squares.z * squares.x);
}

Vec3 SectionAt(const Physique& physique, float y) {
    const Path& trunk = physique.trunk;
    // Leaving both ends out of the search guarantees a neighbour on either side, even for a height
    // beyond the trunk. The heights must rise along the path.
    const auto above = std::ranges::lower_bound(trunk.begin() + 1, trunk.end() - 1, y, {}, &Vec3::y);
    return Lerp(above[-1], *above, (y - above[-1].y) / (above->y - above[-1].y));
}

// Clothes are lifted along the profile's normal, so that they also clear the shoulders.
Vec3 TrunkPoint(const Physique& physique, float sine, float cosine, float y, float lift) {
    const Vec3 section = SectionAt(physique, y);
    // Below 1.16 a lift goes straight out. At 1.28 a lift of 0.1 has turned into 0.07 up and 0.051
    // out.
    const float rise = 0.7f * Ramp(1.16f, 1.28f, y), out = lift * (1 - rise * rise);
    // Fullest at 1.08, gone below 0.97 and above 1.22, and kept off the back by the clamped
    // cosine.
    const float bust = physique.bust * Ramp(0.97f, 1.08f, y) * Ramp(1.22f, 1.08f, y) * std::max(cosine, 0.f);
    return {(section.x + out) * sine, y + lift * rise, (section.z + out) * cosine + bust};
}

Path Trunk(Vec2 hips, Vec2 waist, Vec2 chest, Vec2 shoulders, float neck) {
    const auto at = [](float y, Vec2 size) { return Vec3(size.x, y, size.y); };
    return Curve({at(kCrotchY, hips * 0.1f), at(0.7f, hips * Vec2(0.66, 0.56)), at(0.79f, hips), at(0.94f, waist),
                  at(1.09f, chest), at(1.19f, shoulders), at(1.245f, shoulders * 0.78f), at(kCollarY, Vec2(neck))},
                 5);
}

}  // namespace

const Physique& MalePhysique() {
    static const Physique physique{Trunk({0.172, 0.125}, {0.17, 0.135}, {0.182, 0.135}, {0.19, 0.113}, 0.066f)};
    return physique;
}

const Physique& FemalePhysique() {
    static const Physique physique{
        .trunk = Trunk({0.176, 0.125}, {0.132, 0.105}, {0.156, 0.115}, {0.175, 0.098}, 0.056f),
        .bust = 0.032f,
        .shoulderX = 0.185f,
        .armGirth = 0.86f,
        .legGirth = 0.93f};
    return physique;
}

const Physique& BurlyPhysique() {
    static const Physique physique{.trunk = Trunk({0.205, 0.15}, {0.245, 0.195}, {0.315, 0.225}, {0.325, 0.2}, 0.125f),
                                   .shoulderX = 0.345f,
                                   .armGirth = 1.85f,
                                   .legGirth = 1.15f};
    return physique;
}

Vec3 OnTrunk(const Physique& physique, float azimuth, float y, float lift) {
    return TrunkPoint(physique, SinDegrees(azimuth), CosDegrees(azimuth), y, lift);
}

Vec3 OnChest(const Physique& physique, float x, float y, float lift) {
    // Finds the azimuth from the sideways distance. An x beyond the trunk's width is clamped to
    // its side.
    const float sine = std::clamp(x / (SectionAt(physique, y).x + lift), -1.f, 1.f);
    return TrunkPoint(physique, sine, std::sqrt(1 - sine * sine), y, lift);
}

Vec3 OnSkull(float azimuth, float elevation, float lift) {
    const float reach = CosDegrees(elevation);
    const Vec3 direction(SinDegrees(azimuth) * reach, SinDegrees(elevation), CosDegrees(azimuth) * reach);
    return direction * (kHeadRadii * Squareness(direction) + lift);
}

Vec3 OnFace(float x, float y, float lift) {
    Vec3 direction = kForward;
    // The squareness depends on the direction and the direction on the squareness, so both are
    // refined in turns, starting from straight ahead.
    for (int guess = 0; guess < 3; ++guess) {
        const Vec2 across = Vec2(x, y) / (Vec2(kHeadRadii) * Squareness(direction));
        // Outside the face's outline the root would be of a negative number, so the depth stops at
        // 0 there.
        direction = {across, std::sqrt(std::max(0.f, 1 - glm::dot(across, across)))};
    }
    return Vec3(x, y, direction.z * kHeadRadii.z * Squareness(direction)) + direction * lift;
}

Quat FaceTilt(float x, float y) {
    constexpr float kStep = 0.01f;
    // Rightwards crossed with upwards points out of the face.
    return LookRotation(
        glm::cross(OnFace(x + kStep, y) - OnFace(x - kStep, y), OnFace(x, y + kStep) - OnFace(x, y - kStep)));
}

Shape Wrap(int columns, int rows, const std::function<Vec3(float, float)>& point, float fromAzimuth, float toAzimuth) {
    // The azimuth falls as u grows, or the sheet would face inwards.
    return Sheet(columns, rows, [&](float u, float v) { return point(Lerp(toAzimuth, fromAzimuth, u), v); });
}

Shape Reshaded(const Shape& shape, const std::function<Vec3(const Vertex&)>& normalAt) {
    Mesh mesh = shape.Data();
    for (Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(normalAt(vertex));
    return Shape(std::move(mesh));
}

float SinDegrees(float degrees) { return std::sin(glm::radians(degrees)); }

float CosDegrees(float degrees) { return std::cos(glm::radians(degrees)); }

// With `from` the greater, both differences change sign: Ramp(0.6, 0.3, 0.45) is 0.5. Equal ends
// would divide by zero.
float Ramp(float from, float to, float value) { return glm::smoothstep(0.f, 1.f, (value - from) / (to - from)); }

}  // namespace art
