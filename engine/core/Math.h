#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed and in metres: x right, y up, z forward. Vectors start as zero, rotations as none.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

// Degrees, applied about z, then x, then y. Positive yaw (y) turns right, positive pitch (x) looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// The inverse of Euler, each angle within -180 to 180.
Vec3 EulerAngles(Quat rotation);
// The rotation whose forward axis lies along `direction`; none for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
// Along the shortest arc, with the fraction clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

struct Transform {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// An upright rectangle. On the screen it is in pixels from the bottom left.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

// An axis-aligned box that starts empty.
struct Bounds {
    Vec3 min{INFINITY}, max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.f; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Transformed(const Mat4& matrix) const;
};
