#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// The points of an edge drift and the race's edge total.
class InGameUI_3D_Manager : public Component {
public:
    int TotalEdgeScore() const { return totalEdgeScore; }

protected:
    int totalEdgeScore = 0;
};

}  // namespace polvera
