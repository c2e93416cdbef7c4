#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// The edge display under the car's own canvas, tagged "Canvas3DMainPanel". It keeps the race's banked edge points.
class InGameUI_3D_Manager : public Component {
public:
    int TotalEdgeScore() const { return totalEdgeScore; }

    /// The edge points of a drift are banked.
    void EdgeEndedSuccessfully(int score) { totalEdgeScore += score; }

private:
    int totalEdgeScore = 0;
};

}  // namespace polvera
