/*
 * Computes angles, projections, quaternion rotations and matrices from its arguments alone,
 * keeping no state. The rotation functions build on each other: LookRotation falls back on
 * FromToRotation, which uses AngleAxis for a half turn, and RotateTowards measures with Angle
 * before it calls Slerp. AngleAxis and LookRotation test for the zero vector that Normalized gives
 * for a very short input.
 */
#include "engine/core/math.h"

#include <limits>

namespace polvera {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    // A direction near the z axis is crossed with up instead, since a cross product of nearly
    // parallel vectors is too short to normalise.
    return Normalized(Cross(direction, std::abs(direction.z) < 0.9f ? kForward : kUp));
}

/// Rounding must not turn a heading of 0 into 360.
float PositiveDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Wrap(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. An exact half turn stays
    // +180.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The comparison is strict, so the smallest normal float is what lets two zeros count as
    // equal.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const float lengthSquared = LengthSquared(direction);
    return lengthSquared < 1e-15f ? Vec3(0) : direction * (Dot(v, direction) / lengthSquared);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign gives +1 for zero, so opposite vectors yield +180 rather than 0.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 angles) {
    return glm::angleAxis(Radians(angles.y), kUp) * glm::angleAxis(Radians(angles.x), kRight) *
           glm::angleAxis(Radians(angles.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of level: Euler(100, 0, 0) reads
    // back as (80, 180, 180), the same rotation.
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: it is all given to the yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // `up` is zero or parallel to `forward`, so it cannot settle the roll.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite vectors both 1 + cosine and the cross product vanish, leaving no axis to
    // normalise.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // This is the half-angle quaternion before scaling: at 90 degrees it is 1 and a unit axis,
    // normalised to about 0.707 each. A zero vector gives no rotation.
    return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the turn of at
    // most 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat current, Quat target, float maxAngle) {
    const float angle = Angle(current, target);
    return angle <= maxAngle ? target : Slerp(current, target, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // Cofactors equal the inverse transpose times the determinant, so nothing is divided by a
    // determinant that may be zero. Scale (2, 1, 1) gives (1, 2, 2), then (0.5, 1, 1) after
    // division by the longest column.
    const glm::mat3 cofactors(Cross(y, z), Cross(z, x), Cross(x, y));
    const float size = std::max({Length(cofactors[0]), Length(cofactors[1]), Length(cofactors[2]), 1e-20f});
    return cofactors * ((Mirrors(matrix) ? -1 : 1) / size);
}

}  // namespace polvera
