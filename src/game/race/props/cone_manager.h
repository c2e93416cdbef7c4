#pragma once

#include "engine/scene/component.h"

namespace polvera {

class Collider;

/// The cones of a cone race, on the container tagged "ConeContainer".
class ConeManager : public Component {
public:
    int ConesLeft() const { return coneCount; }
    int TotalConeCount() const { return totalConeCount; }

    /// Registers the active cones.
    void Init();
    /// True when no cone is left.
    bool ConeSmashed(Collider& col);

protected:
    int coneCount = 0;
    int totalConeCount = 0;
};

}  // namespace polvera
