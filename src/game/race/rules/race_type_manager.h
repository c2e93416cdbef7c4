#pragma once

#include "engine/scene/component.h"
#include "game/race/drift/drift_manager_base.h"
#include "game/race/rules/timer_base.h"

namespace polvera {
inline namespace Torvane {
class VehicleController;
}

/// Turns the race scene into a race of the selected track's type: when the player's car has loaded it chooses the
/// race clock and the car's drift scorer. The scene holds one clock of each kind beside it.
class RaceTypeManager : public Component {
public:
    /// Empty until the car has loaded.
    Timer_Base* Timer() const { return timer.Get(); }
    DriftManager_Base* ActiveDriftManager() const { return driftmanager.Get(); }

    /// Starts the chosen clock, whose countdown starts the race.
    void StartTimer();

private:
    void OnEnable() override;
    void SetActiveTimer(VehicleController& vehicleController);

    Ref<Timer_Base> timer;
    Ref<DriftManager_Base> driftmanager;
    bool isSetUp = false;
};

}  // namespace polvera
