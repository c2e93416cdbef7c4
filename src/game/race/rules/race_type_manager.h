#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

class DriftManager_Base;
class EdgeOnCarManager;
class Timer_Base;
inline namespace Torvane {
class VehicleController;
}

/// Makes the general race scene a race of the selected track's type, once the player's car has loaded: chooses the
/// clock, enables the car's drift scorer of the right kind and hands it to the edge scorer, shows the type's props and
/// hides the others, and switches the checkpoints off where the type does not use them. On "Canvas 2D/Main Panel",
/// beside one clock of each kind and above the counter panel "UI Interface/Cone Count".
class RaceTypeManager : public Component {
public:
    /// Empty until the car has loaded, and for a race type that has no rules.
    Timer_Base* Timer() const { return timer.Get(); }
    DriftManager_Base* ActiveDriftManager() const { return driftmanager.Get(); }
    polvera::EdgeOnCarManager* EdgeOnCarManager() const { return edgeOnCarManager.Get(); }

    /// Starts the chosen clock's countdown; at the end of the opening cinematic.
    void StartTimer();
    void EventManager_OnCarLoaded(VehicleController& vehicleController);

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetActiveTimer(VehicleController& vehicleController);
    void DeactivateAllTimers();
    std::vector<DriftManager_Base*> DeactivateAllDriftmanagers(VehicleController& vehicleController);
    /// The first of the car's scorers that is exactly of the wanted kind, enabled; null when there is none.
    template <typename Wanted>
    DriftManager_Base* ActivateNeededDriftManager(const std::vector<DriftManager_Base*>& scorers);
    template <typename Clock>
    void Choose();
    void ShowSlalomFlags(bool value) { Show(slalomFlags, value); }
    void ShowCones(bool value) { Show(cones, value); }
    void ShowPerfectDriftGate(bool value) { Show(perfectDriftGate, value); }
    void ShowCaptureFlags(bool value) { Show(captureFlags, value); }
    void ShowNavigationMarkerCanvas(bool value) { Show(navigationMarkerCanvas, value); }
    void ShowHudCanvas(bool value) { Show(counterPanel, value); }
    static void Show(const Ref<SceneObject>& prop, bool value);
    void DisableAllCheckPoints();

    Ref<Timer_Base> timer;
    Ref<SceneObject> slalomFlags;
    Ref<SceneObject> cones;
    Ref<SceneObject> perfectDriftGate;
    Ref<SceneObject> captureFlags;
    Ref<DriftManager_Base> driftmanager;
    Ref<polvera::EdgeOnCarManager> edgeOnCarManager;
    Ref<SceneObject> navigationMarkerCanvas;
    Ref<SceneObject> counterPanel;
};

}  // namespace polvera
