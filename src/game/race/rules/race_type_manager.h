#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class DriftManager_Base;
class Timer_Base;
inline namespace Torvane {
class VehicleController;
}

/// On "Canvas 2D/Main Panel": makes the race of the selected track's type once the player's car has loaded, choosing
/// its clock and its drift scorer. The clock waits for StartTimer.
class RaceTypeManager : public Component {
public:
    Timer_Base* Timer() const { return timer.Get(); }
    DriftManager_Base* ActiveDriftManager() const { return driftmanager.Get(); }

    /// Begins the clock's countdown.
    void StartTimer();
    void EventManager_OnCarLoaded(VehicleController& vehicleController);

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetActiveTimer(VehicleController& vehicleController);

    Ref<Timer_Base> timer;
    Ref<DriftManager_Base> driftmanager;
    bool isSetUp = false;
};

}  // namespace polvera
