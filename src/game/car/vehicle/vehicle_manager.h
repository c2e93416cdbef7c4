#pragma once

#include <vector>

#include "engine/input/key.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
class VehicleStandardInput;
}

namespace polvera {
inline namespace Torvane {

/// Hands control to one of several cars; the others are parked with their brakes on.
class VehicleManager : public Component {
public:
    std::vector<Ref<VehicleController>> vehicles;
    int defaultVehicle = 0;
    Key previousVehicleKey = Key::PageUp;
    Key nextVehicleKey = Key::PageDown;
    Key alternateNextVehicleKey = Key::Tab;
    bool overrideVehicleComponents = true;
    /// The chase camera that follows the selected car, if any.
    Ref<class VehicleCameraController> cameraController;

    /// An index past the last car is ignored; a negative one leaves none selected.
    void SelectVehicle(int index);
    void SelectPreviousVehicle();
    void SelectNextVehicle();
    void EnableVehicle(VehicleController& vehicle);
    void DisableVehicle(VehicleController& vehicle);
    void SetupVehicleComponents(VehicleController& vehicle, bool enabled);

    int CurrentVehicleIndex() const { return m_currentVehicleIdx; }
    Ref<VehicleController> CurrentVehicle() const { return m_currentVehicle; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    int m_currentVehicleIdx = -1;
    Ref<VehicleController> m_currentVehicle;
    /// The one driver's input that serves whichever car is selected, on this object.
    Ref<VehicleStandardInput> m_commonInput;
};

}  // namespace Torvane
}  // namespace polvera
