#pragma once

#include "engine/scene/component.h"

namespace polvera {

class DriftManager_Base;

/// The car's edge-drift scorer: points for drifting close to a wall.
class EdgeOnCarManager : public Component {
public:
    /// Points of the edge drift in progress.
    int EdgeDriftInstantScore() const { return edgeDriftInstantScore; }
    void SetDriftManager(DriftManager_Base* scorer) { driftManager = scorer; }

protected:
    DriftManager_Base* driftManager = nullptr;
    int edgeDriftInstantScore = 0;
};

}  // namespace polvera
