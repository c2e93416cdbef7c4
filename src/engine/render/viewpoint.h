#pragma once

#include <optional>

#include "engine/core/math.h"

namespace polvera {

/// Where a picture is being taken from.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float aspect = 1;
    /// With it there is no perspective: half the picture's height, in metres.
    std::optional<float> orthographicSize;

    /// How many metres the picture spans from bottom to top at that distance.
    float HeightAt(float distance) const;
    /// From the world to the device's clip space.
    Mat4 ToClip(float nearPlane, float farPlane) const;
};

}  // namespace polvera
