#pragma once

#include "engine/scene/component.h"
#include "game/race/drift/drift_manager_base.h"

namespace polvera {

/// Scores drifting close to a wall, on the car. It follows the drift scorer that the race has enabled.
class EdgeOnCarManager : public Component {
public:
    /// Empty when the race has no drift scorer.
    void SetDriftManager(DriftManager_Base* manager) { driftManager = manager; }
    /// Points of the edge drift in progress.
    int EdgeDriftInstantScore() const { return edgeDriftInstantScore; }

protected:
    Ref<DriftManager_Base> driftManager;
    int edgeDriftInstantScore = 0;
};

}  // namespace polvera
