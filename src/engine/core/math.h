#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
// Every interpolation clamps its factor to 0..1.
namespace polvera {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2 * kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Numbers

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// +1 for zero as well.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
constexpr float Square(float value) {
    return value * value;
}
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where the value lies between the two ends, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Like InverseLerp, eased at both ends.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}
float MoveTowards(float current, float target, float maxStep);
/// The value brought into 0..length, also when negative.
float Wrap(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// Equal but for rounding.
bool Approximately(float a, float b);

// Vectors, of two, three or four members

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}
template <int N>
float LengthSquared(Vec<N> v) {
    return Dot(v, v);
}
template <int N>
float Length(Vec<N> v) {
    return std::sqrt(Dot(v, v));
}
template <int N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(a - b);
}
/// Zero for a vector too short to have a direction.
template <int N>
Vec<N> Normalized(Vec<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec<N>(0);
}
template <int N>
Vec<N> Lerp(Vec<N> from, Vec<N> to, float t) {
    return from + (to - from) * Clamp01(t);
}
template <int N>
Vec<N> ClampLength(Vec<N> v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}
template <int N>
Vec<N> MoveTowards(Vec<N> current, Vec<N> target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + ClampLength(target - current, maxStep);
}
/// Unsigned, 0..180; 0 when either vector is zero.
template <int N>
float Angle(Vec<N> a, Vec<N> b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}
template <int N>
bool IsFinite(Vec<N> v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The part of a vector that lies along a direction of any length.
Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// -180..180, positive for a clockwise turn seen from the tip of the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations. A default Quat is no rotation.

/// Turns about z, then x, then y: roll, pitch (positive is nose down), yaw (positive is to the right).
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Points z along `forward`, with y as near to `up` as can be. No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);
/// Normalised linear interpolation, the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxAngle);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));
/// Whether the matrix turns things inside out.
bool Mirrors(const Mat4& matrix);
/// Turns normals as the matrix turns surfaces, even one that it flattens. It does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace polvera
