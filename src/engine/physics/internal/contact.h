#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace polvera {

class Collider;
class RigidBody;

/// Two colliders, for as long as both keep running.
struct ColliderPair {
    /// Their serial numbers, lower first. Sorting by these gives every run the same order.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    Key key;
    std::array<Ref<Collider>, 2> colliders;
};

/// A point where two things touch, or nearly do, in one slice of a step. All in world space.
struct Contact {
    /// Empty for a wheel's bump stop.
    ColliderPair pair;
    /// Null for a side that cannot be moved.
    std::array<RigidBody*, 2> bodies{};
    Vec3 point;
    /// Unit, from the second towards the first.
    Vec3 normal;
    /// m, negative when they overlap.
    float gap = 0;
    float friction = 0;
    float bounce = 0;
    /// m/s: the second's velocity less the first's, before this step's contacts.
    Vec3 relativeVelocity;
    /// N s along the normal, filled in by the solver.
    float impulse = 0;
};

}  // namespace polvera
