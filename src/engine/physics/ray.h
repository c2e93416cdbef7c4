#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace polvera {

class Collider;
class RigidBody;

/// In world space.
struct Ray {
    /// No ray reaches farther, m.
    static constexpr float kLongest = 5000;

    Vec3 origin;
    /// Of any length.
    Vec3 direction;
    float length = kLongest;
};

enum class Triggers { Hit, Ignore };

struct RayFilter {
    LayerMask layers = LayerMask::AllBut({kIgnoreRaysLayer});
    Triggers triggers = Triggers::Hit;
    /// The ray passes through this body's colliders.
    const RigidBody* ignoredBody = nullptr;
};

struct RayHit {
    Vec3 point;          ///< world space
    Vec3 normal;         ///< unit, world space, facing the ray's origin
    float distance = 0;  ///< metres from the origin
    Ref<Collider> collider;
};

}  // namespace polvera
