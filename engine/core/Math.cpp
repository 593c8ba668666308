/*
 * Converts between angles, directions, rotations and matrices, and holds the vector and box
 * helpers that go with them. Normalized turns vectors too short to have a direction into zero,
 * which LookRotation then tests for exactly.
 */
#include "engine/core/Math.h"

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Straight up or down, yaw and roll turn about the same axis: the yaw takes all of it.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    // The cosine of the pitch scales both arguments of each atan2 and so cancels out; near zero it
    // would leave nothing to measure, hence the case above.
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3()) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` along `forward` the cross product vanishes, so another axis stands in: z, or y
    // when `forward` itself lies close to z.
    if (right == Vec3()) right = Normalized(glm::cross(std::abs(forward.z) < .9f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // From 0 to 10 with a maxDistance of 4 the fraction is 0.4. Equal points return early, before
    // the division.
    return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1), half = Size() / 2.f;
    // Absolute values add up each axis's reach: a cube of half size 1 turned 45 degrees about y
    // reaches 1.41 along x and z.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}
