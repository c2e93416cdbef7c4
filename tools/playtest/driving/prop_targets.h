#pragma once

#include <optional>

#include "engine/core/math.h"

namespace polvera::playtest {

/// Where to go for the props of the race in progress, as a player sees them: the next open slalom gate on its right
/// side, the next cone still standing, the drift gate, or the flag that shows.
class PropTargets {
public:
    struct Target {
        Vec3 point;
        /// Which way to be going through it, and how squarely (its length), or zero for any.
        Vec3 along;
        /// Missed, it is gone back for at once rather than on the next lap.
        bool isWorthTurningFor = false;
        /// To be met where it stands, slowly, rather than gone through anywhere across.
        bool isSmall = false;
    };

    /// None when the race has no prop to go for.
    std::optional<Target> Next(Vec3 carPosition);

private:
    std::size_t nextGate = 0;
    std::size_t nextCone = 0;
};

}  // namespace polvera::playtest
