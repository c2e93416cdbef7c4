#pragma once

#include "engine/scene/component.h"
#include "game/race/drift/drift_manager_base.h"

namespace polvera {

/// Scores drifting close to a wall, on the car. It follows the drift scorer that the race has enabled.
class EdgeOnCarManager : public Component {
public:
    /// Empty when the race has no drift scorer.
    void SetDriftManager(DriftManager_Base* manager) { driftManager = manager; }

protected:
    Ref<DriftManager_Base> driftManager;
};

}  // namespace polvera
