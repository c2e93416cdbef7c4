#pragma once

#include "engine/core/math.h"

namespace polvera {

class Transform;

/// A position and a rotation, with no scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    bool operator==(const Pose&) const = default;
};

inline Pose Lerp(const Pose& from, const Pose& to, float t) {
    return from == to ? to : Pose{Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t)};
}

/// Where a point of `part` lies, in metres along the axes of `whole`, which is that object or one above it.
/// Made from local poses alone, so it does not lose precision far from the world's origin.
Pose PoseWithin(const Transform& whole, const Transform& part, Vec3 localPoint);

}  // namespace polvera
