#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// The cones of a cone race, on the object tagged "ConeContainer".
class ConeManager : public Component {
public:
    int ConesLeft() const { return coneCount; }
    int TotalConeCount() const { return totalConeCount; }

protected:
    int coneCount = 0;
    int totalConeCount = 0;
};

}  // namespace polvera
