#pragma once

#include <vector>

#include "engine/core/math.h"

namespace polvera {

class Collider;

struct ContactPoint {
    Vec3 point;   ///< world space
    Vec3 normal;  ///< unit, world space, from the other collider towards the receiver
};

/// Two solid colliders touching in one step, as the receiver of the call sees it.
struct Collision {
    Collider& other;
    /// m/s, world space: the other's velocity less the receiver's, before the step's contacts changed either.
    /// It points into the receiver on an impact.
    Vec3 relativeVelocity;
    /// At least one.
    std::vector<ContactPoint> contacts;
};

}  // namespace polvera
