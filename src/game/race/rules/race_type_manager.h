#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace polvera {

class DriftManager_Base;
class EdgeOnCarManager;
class Timer_Base;
inline namespace Torvane {
class VehicleController;
}

/// Makes the race of the selected track's type: on "Canvas 2D/Main Panel", it picks the race clock and the drift scorer
/// that the type wants once the player's car has loaded.
class RaceTypeManager : public Component {
public:
    /// Empty until the car has loaded.
    Ref<Timer_Base> Timer() const { return timer; }
    Ref<DriftManager_Base> ActiveDriftManager() const { return driftmanager; }
    Ref<polvera::EdgeOnCarManager> EdgeOnCarManager() const { return edgeOnCarManager; }

    void EventManager_OnCarLoaded(VehicleController& vehicleController);

private:
    void OnEnable() override;

    Ref<Timer_Base> timer;
    Ref<DriftManager_Base> driftmanager;
    Ref<polvera::EdgeOnCarManager> edgeOnCarManager;
    bool isSetUp = false;
};

}  // namespace polvera
